#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"
#include "shell/save/ISaveable.h"

namespace Engine {
class RecordFields;
class Slider;
} // namespace Engine

namespace Skyhaul {

class ExperienceLevelsData;

struct ExperienceSaveData {
    void Describe(Engine::RecordFields& fields);

    int currentLevel = 1;
    int currentExperience = 0;
};

/// The hero's level, which kills raise in the second balance mode. In the first he stays at level 1.
class ExperienceSystem final : public Engine::Component, public ISaveable {
public:
    static void CustomEventChestLevel(const std::string& level);

    void Initialise();
    void GainExperience(int baseAmount, int enemyLevel);
    void UpdateUI();
    void SaveData() override;
    void LoadData() override;

    /// Enemies below the hero's level are worth less.
    float CalculateAdjustedExperience(int baseAmount, int enemyLevel) const;
    float CalculateLevelDifferenceMultiplier(int enemyLevel) const;

    int CurrentLevel() const { return currentLevel; }
    void SetCurrentLevel(int level) { currentLevel = level; }
    int CurrentExperience() const { return currentExperience; }
    int ExperienceToNextLevel() const { return experienceToNextLevel; }

private:
    void Describe(Engine::Fields& fields) override;
    void LevelUp();

    Engine::Ref<Engine::Slider> experienceSlider;
    Engine::Asset<ExperienceLevelsData> experienceData;
    int currentLevel = 1;
    int currentExperience = 0; ///< Gathered towards the next level.
    int experienceToNextLevel = 0;
};

} // namespace Skyhaul
