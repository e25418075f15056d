/*
 * Hands out inactive copies of templates and makes more when allowed. A fetch initialises the
 * pool, picks a template, looks for a free copy in that template's list, and then places and
 * activates it. No record of loans is kept: a copy's active state alone says whether it is taken,
 * so switching it off returns it. `PoolManager` does the spawning and supplies the number in each
 * copy's name.
 */
#include "framework/pools/Pool.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/pools/PoolManager.h"

#include <algorithm>

namespace Orvelle {

using Engine::SceneObject;

namespace {

// The parent is set first so that local values are relative to it, and activation comes last so
// that the copy wakes up in place. A copy fetched with activation off still counts as free, and
// the next fetch can return it again.
SceneObject* SetupPooledObject(SceneObject* object, const PooledObjectSettings& settings) {
    if (!object) return nullptr;
    Engine::Transform& transform = object->GetTransform();
    if (settings.ApplyParrent()) transform.SetParent(settings.Parrent());
    if (settings.ApplyPosition()) transform.SetPosition(settings.Position());
    if (settings.ApplyLocalPosition()) transform.SetLocalPosition(settings.LocalPosition());
    if (settings.ApplyEulerRotation()) transform.SetEulerAngles(settings.EulerRotation());
    if (settings.ApplyLocalEulerRotation()) transform.SetLocalEulerAngles(settings.LocalEulerRotation());
    if (settings.ApplyRotation()) transform.SetRotation(settings.Rotation());
    if (settings.ApplyLocalRotation()) transform.SetLocalRotation(settings.LocalRotation());
    if (settings.ApplyLocalScale()) transform.SetLocalScale(settings.LocalScale());
    object->SetActive(settings.Activate());
    return object;
}

void Destroy(SceneObject& copy, const Pool& /*pool*/) {
    copy.Destroy();
}

} // namespace

// `Name()` reads `settings`, so `settings` must stay declared before `isRuntimeCreated`.
Pool::Pool(PoolSettings builder) : settings(std::move(builder)), isRuntimeCreated(!PoolManager::PoolExists(Name())) {}

// Does not go through `Clear`, because a virtual `OnPoolCleared` called from here would not reach
// a derived class.
Pool::~Pool() {
    ForEachCopy(Destroy);
}

void Pool::Initialize() {
    // The flag is set before any work and `Clear` does not reset it, so the first copies are made
    // only once.
    if (std::exchange(inited, true)) return;
    if (Type() == PoolType::Single) {
        if (!SinglePoolPrefab()) Engine::Log::Error("[PoolManager] There's no attached prefab at pool: \"{}\"", Name());
        CreatePoolObjects(Size());
        return;
    }
    // The lists must exist before `AddCopy` looks them up by index. Two templates with a size of 3
    // give six copies.
    multiPooledObjects.resize(settings.multiPoolPrefabsList.size());
    for (int index = 0; index < MultiPoolPrefabsAmount(); ++index) {
        if (!MultiPoolPrefabByIndex(index).prefab) {
            Engine::Log::Error("[PoolManager] There's not attached prefab at pool: \"{}\"", Name());
        }
        for (int count = 0; count < Size(); ++count) AddCopy(index, " ");
    }
}

SceneObject* Pool::GetPooledObject(bool activateObject) {
    return GetPooledObject(PooledObjectSettings(activateObject));
}

SceneObject* Pool::GetPooledObject(Engine::Vec3 position, bool activateObject) {
    return GetPooledObject(PooledObjectSettings(activateObject).SetPosition(position));
}

SceneObject* Pool::GetHierarchyPooledObject(bool activateObject) {
    return GetPooledObject(PooledObjectSettings(activateObject, true));
}

SceneObject* Pool::GetHierarchyPooledObject(Engine::Vec3 position, bool activateObject) {
    return GetPooledObject(PooledObjectSettings(activateObject, true).SetPosition(position));
}

SceneObject* Pool::GetPooledObject(const PooledObjectSettings& preparation) {
    if (Type() == PoolType::Multi) return GetMultiPooledObjectByIndex(-1, preparation);
    Initialize();
    return SetupPooledObject(Fetch(SingleTemplate, preparation), preparation);
}

SceneObject* Pool::GetMultiPooledObjectByIndex(int index, const PooledObjectSettings& preparation) {
    Initialize();
    // Also the way out for a single pool, which has no lists here.
    if (multiPooledObjects.empty()) return nullptr;
    // -1 must be turned into a real index before `Fetch`, where the same value means the single
    // template.
    return SetupPooledObject(Fetch(index == -1 ? DrawTemplate() : index, preparation), preparation);
}

// Stops when a copy cannot be made, or a missing prefab would loop forever. Slots of destroyed
// copies still count: with 4 slots and a `count` of 10, six are added.
void Pool::CreatePoolObjects(int count) {
    while (std::ssize(pooledObjects) < count && AddCopy(SingleTemplate, " ")) continue;
}

void Pool::ResetParrents() {
    ForEachCopy([](SceneObject& copy, const Pool& pool) {
        copy.GetTransform().SetParent(pool.ObjectsContainer() ? pool.ObjectsContainer()
                                                              : PoolManager::ObjectsContainerTransform());
    });
}

void Pool::ReturnToPoolEverything(bool resetParrent) {
    if (resetParrent) ResetParrents();
    ForEachCopy([](SceneObject& copy, const Pool&) { copy.SetActive(false); });
}

void Pool::Clear() {
    ForEachCopy(Destroy);
    pooledObjects.clear();
    // Empties the inner lists but keeps the outer one, so template indexes stay valid and later
    // fetches can grow them again.
    for (Copies& copies : multiPooledObjects) copies.clear();
    OnPoolCleared();
}

void Pool::DeleteAllNullRefsInSpawnedObjects() {
    // Logs one line for each slot removed: two destroyed copies among five give two lines and
    // leave three slots.
    for (auto removed = std::erase(pooledObjects, nullptr); removed > 0; --removed) {
        Engine::Log::Info("Found null ref in pool: {}", Name());
    }
}

bool Pool::IsAllPrefabsAssigned() const {
    if (Type() == PoolType::Single) return SinglePoolPrefab() != nullptr;
    const auto& entries = settings.multiPoolPrefabsList;
    // `all_of` is true for an empty list, hence the separate check.
    return !entries.empty() && std::ranges::all_of(entries, [](const auto& entry) { return entry.prefab != nullptr; });
}

SceneObject* Pool::Fetch(int index, const PooledObjectSettings& preparation) {
    for (auto& copy : CopiesOf(index)) {
        // Refills the slot of a destroyed copy in place. `MakeCopy` does not touch the list, so
        // the loop's iterators stay valid, and the new copy is inactive and passes the test below.
        if (!copy && index == SingleTemplate) copy = MakeCopy(index, " ");
        if (copy && !(preparation.UseActiveOnHierarchy() ? copy->IsActiveInHierarchy() : copy->IsActive())) return copy;
    }
    return AutoSizeIncrement() ? AddCopy(index, " e") : nullptr;
}

SceneObject* Pool::MakeCopy(int index, std::string_view nameAddition) {
    const auto& prefab = index == SingleTemplate ? SinglePoolPrefab() : MultiPoolPrefabByIndex(index).prefab;
    SceneObject* copy = prefab ? PoolManager::SpawnObject(*prefab, ObjectsContainer()) : nullptr;
    if (!copy) return nullptr;
    // The spawn has already been counted, so the first copy gets 1. A template copy named "Spark"
    // becomes "Spark 1", or "Spark e1" when made by growth in `Fetch`.
    copy->SetName(fmt::format("{}{}{}", copy->Name(), nameAddition, PoolManager::SpawnedObjectsAmount()));
    copy->SetActive(false);
    // The hooks receive a copy that is already named and inactive.
    if (index == SingleTemplate) {
        InitGenericSingleObject(*copy);
    } else {
        InitGenericMultiObject(index, *copy);
    }
    return copy;
}

SceneObject* Pool::AddCopy(int index, std::string_view nameAddition) {
    SceneObject* copy = MakeCopy(index, nameAddition);
    if (copy) CopiesOf(index).emplace_back(copy);
    return copy;
}

int Pool::DrawTemplate() const {
    int total = 0;
    for (const MultiPoolPrefab& entry : settings.multiPoolPrefabsList) total += entry.weight;
    const int drawn = Engine::Random::Range(1, total);
    // Picks the first entry whose running sum reaches the draw. Weights 20, 30 and 50 with a draw
    // of 45 give sums 20 and 50, so index 1. An entry of weight 0 adds nothing and cannot be the
    // first to reach a draw of 1 or more.
    for (int index = 0, sum = 0; index < MultiPoolPrefabsAmount(); ++index) {
        if ((sum += MultiPoolPrefabByIndex(index).weight) >= drawn) return index;
    }
    Engine::Log::Error("[Pool Manager] Random value({}) is out of weights sum range at pool: \"{}\"", drawn, Name());
    return 0;
}

void Pool::ForEachCopy(void (*visit)(SceneObject&, const Pool&)) {
    // Starts at -1, the single list, then visits the lists by template. `std::ssize` is signed;
    // against an unsigned size, -1 would compare as huge and the loop would not run.
    for (int index = SingleTemplate; index < std::ssize(multiPooledObjects); ++index) {
        for (SceneObject* copy : CopiesOf(index)) {
            if (copy) visit(*copy, *this);
        }
    }
}

} // namespace Orvelle
