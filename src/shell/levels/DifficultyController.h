#pragma once

#include "framework/utilities/Duo.h"

namespace Skyhaul {

/// The formulas that scale base values by zone level, world and balance mode.
class DifficultyController {
public:
    /// Takes the saved index, not the one wrapped into the list of worlds. It affects enemy damage only.
    static void SetCurrentWorldDifficulty(int worldIndex);

    static int GetEnemyHealth(float baseHealth, int level);
    static Orvelle::DuoInt GetEnemyDamage(Orvelle::DuoInt baseDamage, int level);
    static int GetHostageDamage(int baseDamage, int hostageLevel, int currentUpgradeLevel);
    static float GetKeyDropChance(int enemyLevel);
    static float GetKeyDropChanceSecondVerison();
    static float GetExchangeMultiplier(int enemyLevel, float baseExchangeMultiplier);
};

} // namespace Skyhaul
