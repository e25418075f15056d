#pragma once

#include "framework/pools/Pool.h"

#include <map>

namespace Orvelle {

/// The scene's pools by name, and the maker of every pool's copies. It sets itself up when created or first asked.
class PoolManager final : public Engine::Component {
public:
    static Pool* GetPoolByName(std::string_view poolName);
    static bool PoolExists(std::string_view name);
    static Pool* AddPool(const PoolSettings& poolBuilder); ///< For a name that is taken, the pool that has it.
    static void AddPool(const std::shared_ptr<Pool>& pool);
    static void DestroyPool(Pool& pool);

    static Engine::SceneObject* SpawnObject(const Engine::Template& prefab, Engine::Transform* parent);
    static void Unload();
    static void RemoveAllNullObjects();

    static int SpawnedObjectsAmount() { return instance ? instance->spawnedObjectAmount : 0; }
    static Engine::Transform* ObjectsContainerTransform() { return objectsContainer; }

    bool IsAllPrefabsAssignedAtPool(int poolIndex) const;
    void RecalculateWeightsAtPool(int poolIndex) { poolsList.at(poolIndex)->RecalculateWeights(); }

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override { InitSingletone(this); }

    static bool InitSingletone(PoolManager* manager = nullptr);
    bool Enlist(const std::shared_ptr<Pool>& pool);

    static inline Engine::Ref<PoolManager> instance;
    static inline Engine::Ref<Engine::Transform> objectsContainer;

    std::vector<std::shared_ptr<Pool>> poolsList;
    std::map<std::string, Pool*, std::less<>> poolsDictionary;
    int spawnedObjectAmount = 0;
};

} // namespace Orvelle
