#pragma once

#include <vector>

namespace Engine {
class Fields;
}

namespace Skyhaul {

/// The experience that each level asks for. Past its end the table starts again.
class ExperienceLevelsData {
public:
    void Describe(Engine::Fields& fields);
    int GetExperienceForNextLevel(int level) const;

private:
    std::vector<int> experienceForLevels; ///< The first entry leads from level 1 to level 2.
};

} // namespace Skyhaul
