#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/pools/PoolSettings.h"
#include "framework/pools/PooledObjectSettings.h"

namespace Orvelle {

/// Reusable copies of a template, or of several drawn by weight. A copy is free exactly while it is inactive.
/// The copies are destroyed with the pool. A fetch gives null when there is nothing to give.
class Pool {
public:
    Pool() = default;
    explicit Pool(PoolSettings builder);
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;
    virtual ~Pool();

    void Describe(Engine::Fields& fields) { settings.Describe(fields); }
    void Initialize(); ///< Makes the first copies, once. The first fetch does so too.

    Engine::SceneObject* GetPooledObject(bool activateObject = true);
    Engine::SceneObject* GetPooledObject(Engine::Vec3 position, bool activateObject = true);
    Engine::SceneObject* GetHierarchyPooledObject(bool activateObject = true);
    Engine::SceneObject* GetHierarchyPooledObject(Engine::Vec3 position, bool activateObject = true);
    Engine::SceneObject* GetPooledObject(const PooledObjectSettings& preparation);
    Engine::SceneObject* GetMultiPooledObjectByIndex(int index, const PooledObjectSettings& preparation); ///< -1 draws.

    void CreatePoolObjects(int count); ///< Grows a single pool to `count` copies.
    void ResetParrents();
    void ReturnToPoolEverything(bool resetParrent = false);
    void Clear();
    void DeleteAllNullRefsInSpawnedObjects();
    void RecalculateWeights() { settings.RecalculateWeights(); }
    bool IsAllPrefabsAssigned() const;

    const PoolSettings& Settings() const { return settings; }
    const std::string& Name() const { return settings.name; }
    PoolType Type() const { return settings.type; }
    const PoolSettings::Prefab& SinglePoolPrefab() const { return settings.singlePoolPrefab; }
    int MultiPoolPrefabsAmount() const { return static_cast<int>(settings.multiPoolPrefabsList.size()); }
    const MultiPoolPrefab& MultiPoolPrefabByIndex(int index) const { return settings.multiPoolPrefabsList.at(index); }
    int Size() const { return settings.size; }
    bool AutoSizeIncrement() const { return settings.autoSizeIncrement; }
    Engine::Transform* ObjectsContainer() const { return settings.objectsContainer; }
    bool IsRuntimeCreated() const { return isRuntimeCreated; }

private:
    using Copies = std::vector<Engine::Ref<Engine::SceneObject>>;
    static constexpr int SingleTemplate = -1;

    // Hooks for a typed pool.
    virtual void InitGenericSingleObject(Engine::SceneObject& /*object*/) {}
    virtual void InitGenericMultiObject(int /*poolIndex*/, Engine::SceneObject& /*object*/) {}
    virtual void OnPoolCleared() {}

    Engine::SceneObject* Fetch(int index, const PooledObjectSettings& preparation);
    Engine::SceneObject* MakeCopy(int index, std::string_view nameAddition);
    Engine::SceneObject* AddCopy(int index, std::string_view nameAddition);
    Copies& CopiesOf(int index) { return index == SingleTemplate ? pooledObjects : multiPooledObjects.at(index); }
    int DrawTemplate() const;
    void ForEachCopy(void (*visit)(Engine::SceneObject&, const Pool&));

    PoolSettings settings;
    bool isRuntimeCreated = false;
    bool inited = false;
    Copies pooledObjects;
    std::vector<Copies> multiPooledObjects;
};

} // namespace Orvelle
