/*
 * Scales enemy health, enemy damage and hostage damage by 1.07 to the power of the level, and
 * works out key drop chances and exchange multipliers. SetCurrentWorldDifficulty keeps the world's
 * factor in per-run state, where enemy damage reads it, so it has to be set before damage is asked
 * for. Mode() picks the table of factors at each call, and its two veteran factors apply only from
 * firstVeteranLevel on.
 */
#include "shell/levels/DifficultyController.h"

#include "engine/core/PerRun.h"
#include "shell/startup/GameController.h"

#include <algorithm>

namespace Skyhaul {
namespace {

constexpr float levelScalingFactorHealth = 1.07f;
constexpr float levelScalingFactorDamage = 1.07f;
constexpr float healthGrowthPerLevel = 25.0f;
constexpr float damageGrowthPerLevel = 0.0f;
constexpr float hostageUpgradeDamageIncreaseFactor = 1.0f;
constexpr int hostageDamageDifferenceEnemyHealth = 5;
constexpr int firstVeteranLevel = 3; ///< From here on the balance mode's factors apply.

struct ModeFactors {
    std::array<float, 4> worldDifficulty; ///< By world index; the last holds for all later worlds.
    float veteranHealth;
    float veteranDamage;
    float exchangePerLevel;
};

const ModeFactors& Mode() {
    static constexpr ModeFactors first{{1.0f, 1.75f, 2.35f, 2.75f}, 1.2f, 1.25f, 0.05f};
    static constexpr ModeFactors second{{1.0f, 1.375f, 1.75f, 1.75f}, 1.1f, 1.5f, 0.01f};
    return GameController::SecondVersion() ? second : first;
}

struct DifficultyState {
    float currentWorldDifficulty = 1.0f;
};

/// Rounded from double, so that every processor's maths library gives the same float.
float Growth(float factor, int level) {
    return static_cast<float>(std::pow(static_cast<double>(factor), level));
}

// Base 10 at level 3 with a world factor of 1.75 gives 17.5 * 1.225 = 21.44; the first mode's
// veteran factor of 1.25 makes that 26.8, which rounds to 27.
int ScaleDamage(int bound, int level) {
    const float worldDamage = static_cast<float>(bound) * Engine::PerRun<DifficultyState>().currentWorldDifficulty;
    const float damage =
        worldDamage * Growth(levelScalingFactorDamage, level) + damageGrowthPerLevel * static_cast<float>(level);
    return Engine::RoundToInt(level >= firstVeteranLevel ? damage * Mode().veteranDamage : damage);
}

} // namespace

void DifficultyController::SetCurrentWorldDifficulty(int worldIndex) {
    const auto& table = Mode().worldDifficulty;
    // Indexes past the table use its last row, so 7 reads row 3, and a negative one reads row 0.
    const int row = std::clamp(worldIndex, 0, static_cast<int>(table.size()) - 1);
    Engine::PerRun<DifficultyState>().currentWorldDifficulty = table[static_cast<std::size_t>(row)];
}

// Veteran levels truncate twice: in the first mode, base 100 at level 3 gives 122.5 + 75, cut to
// 197, then 197 * 1.2 = 236.4, cut to 236.
int DifficultyController::GetEnemyHealth(float baseHealth, int level) {
    const int health = Engine::TruncateToInt(Growth(levelScalingFactorHealth, level) * baseHealth +
                                             healthGrowthPerLevel * static_cast<float>(level));
    if (level < firstVeteranLevel) return health;
    return Engine::TruncateToInt(static_cast<float>(health) * Mode().veteranHealth);
}

Orvelle::DuoInt DifficultyController::GetEnemyDamage(Orvelle::DuoInt baseDamage, int level) {
    return {ScaleDamage(baseDamage.firstValue, level), ScaleDamage(baseDamage.secondValue, level)};
}

// Base 10 at hostage level 2 gives 11.449 + 10, cut to 21; upgrade level 1 doubles that to 42, and
// upgrade level 0 leaves it at 21.
int DifficultyController::GetHostageDamage(int baseDamage, int hostageLevel, int currentUpgradeLevel) {
    const float growth = healthGrowthPerLevel * static_cast<float>(hostageLevel) / hostageDamageDifferenceEnemyHealth;
    const int damage =
        Engine::TruncateToInt(Growth(levelScalingFactorHealth, hostageLevel) * static_cast<float>(baseDamage) + growth);
    const float factor = hostageUpgradeDamageIncreaseFactor * static_cast<float>(currentUpgradeLevel) + 1.0f;
    return Engine::CeilToInt(factor * static_cast<float>(damage));
}

float DifficultyController::GetKeyDropChance(int enemyLevel) {
    // The chance reaches its cap of 0.45 at level 12.
    return std::clamp(0.33f + 0.01f * static_cast<float>(enemyLevel), 0.33f, 0.45f);
}

float DifficultyController::GetKeyDropChanceSecondVerison() {
    return 0.15f;
}

float DifficultyController::GetExchangeMultiplier(int enemyLevel, float baseExchangeMultiplier) {
    return baseExchangeMultiplier + static_cast<float>(enemyLevel) * Mode().exchangePerLevel;
}

} // namespace Skyhaul
