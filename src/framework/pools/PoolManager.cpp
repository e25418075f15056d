/*
 * Keeps one manager for the scene and finds pools through it by name. `poolsList` shares ownership
 * of the pools, while `poolsDictionary` holds plain pointers into it, so the two must change
 * together. Lookups, additions and spawns first go through `InitSingletone`, which finds the
 * manager and fills its pools if that has not happened yet.
 */
#include "framework/pools/PoolManager.h"

#include "engine/content/Fields.h"
#include "engine/content/Template.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

#include <set>

namespace Orvelle {

void PoolManager::Describe(Engine::Fields& fields) {
    fields("poolsList", poolsList);
    std::set<std::string> names;
    for (const auto& pool : poolsList)
        fields.Check(pool && names.insert(pool->Name()).second, "pools with different names");
}

Pool* PoolManager::GetPoolByName(std::string_view poolName) {
    if (!InitSingletone()) return nullptr;
    const auto found = instance->poolsDictionary.find(poolName);
    if (found != instance->poolsDictionary.end()) return found->second;
    Engine::Log::Error("[PoolManager] Not found pool with name: '{}'", poolName);
    return nullptr;
}

// Unlike `GetPoolByName`, this neither sets up the manager nor logs a miss, so before setup it
// answers false.
bool PoolManager::PoolExists(std::string_view name) {
    return instance && instance->poolsDictionary.contains(name);
}

Pool* PoolManager::AddPool(const PoolSettings& poolBuilder) {
    if (!InitSingletone()) return nullptr;
    // A pool whose name is taken is dropped before it makes any copies, and the lookup below then
    // returns the earlier one.
    if (const auto pool = std::make_shared<Pool>(poolBuilder); instance->Enlist(pool)) pool->Initialize();
    return GetPoolByName(poolBuilder.name);
}

void PoolManager::AddPool(const std::shared_ptr<Pool>& pool) {
    if (InitSingletone()) instance->Enlist(pool);
}

void PoolManager::DestroyPool(Pool& pool) {
    pool.Clear();
    if (!instance) return;
    // The plain pointers go first, because erasing from the list may release the last owner. After
    // that the caller's reference may be dangling.
    std::erase_if(instance->poolsDictionary, [&](const auto& entry) { return entry.second == &pool; });
    std::erase_if(instance->poolsList, [&](const auto& listed) { return listed.get() == &pool; });
}

Engine::SceneObject* PoolManager::SpawnObject(const Engine::Template& prefab, Engine::Transform* parent) {
    if (!InitSingletone()) return nullptr;
    ++instance->spawnedObjectAmount;
    return &prefab.Instantiate(parent);
}

void PoolManager::Unload() {
    for (const auto& pool : instance->poolsList) pool->ReturnToPoolEverything(true);
}

void PoolManager::RemoveAllNullObjects() {
    for (const auto& pool : instance->poolsList) pool->DeleteAllNullRefsInSpawnedObjects();
}

bool PoolManager::IsAllPrefabsAssignedAtPool(int poolIndex) const {
    // An index past the end counts as assigned; a negative one makes `at` throw.
    return poolIndex >= std::ssize(poolsList) || poolsList.at(poolIndex)->IsAllPrefabsAssigned();
}

bool PoolManager::InitSingletone(PoolManager* manager) {
    if (instance) return true;
    // `instance` must be set before the pools are initialised, since their copies come from
    // `SpawnObject`, which calls back into this method.
    instance = manager ? manager : Engine::Scene::Find<PoolManager>();
    if (!instance) {
        Engine::Log::Error("[PoolManager]: Please, add PoolManager behaviour at scene.");
        return false;
    }
    for (const auto& pool : instance->poolsList) {
        instance->poolsDictionary.emplace(pool->Name(), pool.get());
        pool->Initialize();
    }
    return true;
}

bool PoolManager::Enlist(const std::shared_ptr<Pool>& pool) {
    // `emplace` leaves an existing entry alone, so the first pool keeps the name and the rejected
    // one is not added to the list.
    if (!poolsDictionary.emplace(pool->Name(), pool.get()).second) {
        Engine::Log::Error("[Pool manager] Adding a new pool failed. Name \"{}\" already exists.", pool->Name());
        return false;
    }
    poolsList.push_back(pool);
    return true;
}

} // namespace Orvelle
