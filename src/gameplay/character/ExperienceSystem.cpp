/*
 * Turns kills into levels for the second balance mode; in the first, both Initialise and
 * GainExperience return at once. GainExperience scales the award by the level gap, adds it to the
 * total and lets LevelUp spend that total level by level, then saves and redraws the slider once.
 * LoadData must run before the first gain, because the threshold starts at 0, which any total
 * already meets.
 */
#include "gameplay/character/ExperienceSystem.h"

#include "engine/content/Fields.h"
#include "engine/services/SaveFile.h"
#include "engine/ui/Slider.h"
#include "framework/audio/AudioController.h"
#include "gameplay/character/CharacterBehaviour.h"
#include "gameplay/character/ExperienceLevelsData.h"
#include "monetisation/services/AnalyticsManager.h"
#include "shell/levels/LevelController.h"
#include "shell/save/SaveController.h"
#include "shell/startup/GameController.h"

#include <algorithm>
#include <limits>

namespace Skyhaul {
namespace {

namespace Audio = Orvelle::AudioController;

constexpr std::string_view SaveKey = "Experience.Data";
constexpr int HighestStoredLevel = 9999; ///< Out of any player's reach, and safe to reckon gear from.
constexpr int WidestWorthwhileGap = 3;   ///< An enemy further below the hero than this gives a single point.

} // namespace

void ExperienceSaveData::Describe(Engine::RecordFields& fields) {
    // The lower bound of 1 matters to the level table, whose index is the level minus one.
    fields("currentLevel", currentLevel, 1, HighestStoredLevel);
    fields("currentExperience", currentExperience, 0, std::numeric_limits<int>::max());
}

void ExperienceSystem::Describe(Engine::Fields& fields) {
    fields("experienceSlider", experienceSlider);
    fields("experienceData", experienceData);
}

void ExperienceSystem::Initialise() {
    experienceSlider->Object().SetActive(GameController::SecondVersion());
    if (!GameController::SecondVersion()) return;
    LoadData();
    UpdateUI();
    SaveController::Instance()->RegisterSaveable(*this);
}

void ExperienceSystem::GainExperience(int baseAmount, int enemyLevel) {
    if (!GameController::SecondVersion()) return;
    const float amount = CalculateAdjustedExperience(baseAmount, enemyLevel);
    if (amount <= 0.0f) return;

    // Fractions are dropped: a base of 10 at a gap of 3 is worth 10 * 0.55 = 5.5, which adds 5.
    currentExperience += Engine::FloorToInt(amount);
    while (currentExperience >= experienceToNextLevel) LevelUp();
    SaveData();
    UpdateUI();
}

// Pays the old threshold before fetching the next, so the surplus carries over. With thresholds of
// 100, 120 and 150, a total of 250 buys two levels and leaves 30.
void ExperienceSystem::LevelUp() {
    ++currentLevel;
    currentExperience -= experienceToNextLevel;
    experienceToNextLevel = experienceData->GetExperienceForNextLevel(currentLevel);

    CharacterBehaviour::Instance()->PlayLevelUpEffect();
    CharacterBehaviour::Instance()->RestoreHealth(false);
    LevelController::PlayerLevelUpEvent();
    Audio::PlaySound(Audio::Sounds().levelUp, Audio::uiVolume);
    CustomEventChestLevel(std::to_string(currentLevel));
}

float ExperienceSystem::CalculateAdjustedExperience(int baseAmount, int enemyLevel) const {
    // An enemy above the hero counts as a gap of 0 and gives the full base amount, without a
    // bonus.
    const int gap = std::max(currentLevel - enemyLevel, 0);
    if (gap > WidestWorthwhileGap) return 1.0f;
    return static_cast<float>(baseAmount) * (1.0f - 0.15f * static_cast<float>(gap));
}

// Adds a tenth for each level the enemy is above the hero and takes a twentieth for each below,
// down to one half: three above give 1.3, four below 0.8, ten or more below 0.5.
float ExperienceSystem::CalculateLevelDifferenceMultiplier(int enemyLevel) const {
    const auto difference = static_cast<float>(enemyLevel - currentLevel);
    return difference > 0.0f ? 1.0f + 0.1f * difference : std::max(0.5f, 1.0f + 0.05f * difference);
}

void ExperienceSystem::UpdateUI() {
    experienceSlider->SetMaxValue(static_cast<float>(experienceToNextLevel));
    experienceSlider->SetValue(static_cast<float>(currentExperience));
}

void ExperienceSystem::SaveData() {
    SaveController::Instance()->Settings().Save(SaveKey, ExperienceSaveData{currentLevel, currentExperience});
}

void ExperienceSystem::LoadData() {
    const auto stored = SaveController::Instance()->Settings().Load(SaveKey, ExperienceSaveData());
    currentLevel = stored.currentLevel;
    experienceToNextLevel = experienceData->GetExperienceForNextLevel(currentLevel);
    // Needs the threshold just fetched. A stored 500 against a threshold of 200 becomes 199, so
    // loading leaves no level waiting to be paid out.
    currentExperience = std::clamp(stored.currentExperience, 0, experienceToNextLevel - 1);
}

void ExperienceSystem::CustomEventChestLevel(const std::string& level) {
    BrevantaAnalytics::AnalyticsManager::CustomEvent("player_lvl", {{"level", level}}, false);
}

} // namespace Skyhaul
