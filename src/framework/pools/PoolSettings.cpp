/*
 * Builds pool settings, names their fields to Engine::Fields and divides the template weights. The
 * constructors that take prefabs all end in one single-prefab form; the list form passes it an
 * empty prefab and then switches the type. No constructor runs RecalculateWeights, so a caller who
 * wants shared weights runs it after the list and its locks are set.
 */
#include "framework/pools/PoolSettings.h"

#include "engine/content/Fields.h"
#include "engine/content/Template.h"
#include "framework/pools/Pool.h"

namespace Orvelle {

void MultiPoolPrefab::Describe(Engine::Fields& fields) {
    fields("prefab", prefab);
    fields("weight", weight, Engine::AtLeast(0));
    fields("isWeightLocked", isWeightLocked);
}

PoolSettings::PoolSettings(std::string poolName, Prefab prefab, int count, bool willGrow, Engine::Transform* container)
    : name(std::move(poolName)), singlePoolPrefab(std::move(prefab)), size(count), autoSizeIncrement(willGrow),
      objectsContainer(container) {}

// The conditional keeps an unset prefab from being dereferenced for its name.
PoolSettings::PoolSettings(const Prefab& prefab, int count, bool willGrow, Engine::Transform* container)
    : PoolSettings(prefab ? prefab->Name() : "", prefab, count, willGrow, container) {}

PoolSettings::PoolSettings(std::string poolName, std::vector<MultiPoolPrefab> prefabs, int count, bool willGrow,
                           Engine::Transform* container)
    : PoolSettings(std::move(poolName), Prefab(), count, willGrow, container) {
    SetType(PoolType::Multi).SetMultiPrefabsList(std::move(prefabs));
}

PoolSettings::PoolSettings(const Pool& origin) : PoolSettings(origin.Settings()) {}

void PoolSettings::Describe(Engine::Fields& fields) {
    fields("name", name);
    fields("type", type);
    fields("singlePoolPrefab", singlePoolPrefab);
    fields("multiPoolPrefabsList", multiPoolPrefabsList);
    fields("size", size, Engine::AtLeast(0));
    fields("autoSizeIncrement", autoSizeIncrement);
    fields("objectsContainer", objectsContainer);
}

void PoolSettings::RecalculateWeights() {
    int remaining = 100;
    int unlocked = 0;
    for (const MultiPoolPrefab& entry : multiPoolPrefabsList) {
        remaining -= entry.isWeightLocked ? entry.weight : 0;
        unlocked += entry.isWeightLocked ? 0 : 1;
    }
    // With no unlocked entry, which includes an empty list, the divisions below would be by zero.
    if (unlocked == 0) return;
    int rest = remaining % unlocked;
    for (MultiPoolPrefab& entry : multiPoolPrefabsList) {
        // With 30 locked and three unlocked entries, 70 / 3 is 23 with 1 left over, so they get
        // 24, 23 and 23. The decrement runs just for unlocked entries, so a locked one uses up no
        // leftover.
        if (!entry.isWeightLocked) entry.weight = remaining / unlocked + (rest-- > 0 ? 1 : 0);
    }
}

} // namespace Orvelle
