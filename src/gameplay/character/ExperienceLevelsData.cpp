#include "gameplay/character/ExperienceLevelsData.h"

#include "engine/content/Fields.h"

#include <algorithm>

namespace Skyhaul {

void ExperienceLevelsData::Describe(Engine::Fields& fields) {
    fields("experienceForLevels", experienceForLevels);
    fields.Check(!experienceForLevels.empty() && std::ranges::min(experienceForLevels) > 0,
                 "one or more amounts above 0");
}

int ExperienceLevelsData::GetExperienceForNextLevel(int level) const {
    return experienceForLevels[static_cast<std::size_t>(level - 1) % experienceForLevels.size()];
}

} // namespace Skyhaul
