/*
 * Looks up a level's experience in a table that must not be empty, since its size divides the
 * index.
 */
#include "gameplay/character/ExperienceLevelsData.h"

#include "engine/content/Fields.h"

namespace Skyhaul {

void ExperienceLevelsData::Describe(Engine::Fields& fields) {
    fields("experienceForLevels", experienceForLevels, Engine::NotEmpty(), Engine::Above(0));
    fields.Check(!experienceForLevels.empty(), "experienceForLevels");
}

// Levels start at 1: with three entries, level 4 reads 3 % 3 = 0.
int ExperienceLevelsData::GetExperienceForNextLevel(int level) const {
    return experienceForLevels[static_cast<std::size_t>(level - 1) % experienceForLevels.size()];
}

} // namespace Skyhaul
