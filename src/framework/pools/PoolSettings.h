/*
 * Describes a pool: its name and type, one prefab or a weighted list, its starting size and
 * whether it may grow. The setters go through With and return the same object, so calls can be
 * chained. The type and the two prefab fields are independent, so replacing the list does not make
 * the pool Multi; SetType has to be called as well.
 */
#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Transform.h"

namespace Engine {
class Template;
}

namespace Orvelle {

class Pool;

enum class PoolType { Single, Multi };

struct MultiPoolPrefab {
    void Describe(Engine::Fields& fields);

    Engine::Asset<Engine::Template> prefab;
    int weight = 0;
    // A locked entry keeps its weight when RecalculateWeights shares out the rest.
    bool isWeightLocked = false;
};

/// What a pool is made of.
struct PoolSettings {
    using Prefab = Engine::Asset<Engine::Template>;

    PoolSettings() = default;
    PoolSettings(std::string poolName, Prefab prefab, int count, bool willGrow, Engine::Transform* container = nullptr);
    PoolSettings(const Prefab& prefab, int count, bool willGrow, Engine::Transform* container = nullptr);
    PoolSettings(std::string poolName, std::vector<MultiPoolPrefab> prefabs, int count, bool willGrow,
                 Engine::Transform* container = nullptr);
    explicit PoolSettings(const Pool& origin);

    void Describe(Engine::Fields& fields);

    PoolSettings& SetName(std::string value) { return With(name, std::move(value)); }
    PoolSettings& SetType(PoolType value) { return With(type, value); }
    PoolSettings& SetSinglePrefab(Prefab value) { return With(singlePoolPrefab, std::move(value)); }
    PoolSettings& SetMultiPrefabsList(std::vector<MultiPoolPrefab> value) {
        return With(multiPoolPrefabsList, std::move(value));
    }
    PoolSettings& SetSize(int value) { return With(size, value); }
    PoolSettings& SetAutoSizeIncrement(bool value) { return With(autoSizeIncrement, value); }
    PoolSettings& SetObjectsContainer(Engine::Transform* value) { return With(objectsContainer, value); }
    // Assigns a default-constructed value, so size returns to 10, growth to on and the type to
    // Single.
    PoolSettings& Reset() { return *this = {}; }

    /// Has the unlocked templates share what the locked ones leave of 100.
    void RecalculateWeights();

    std::string name;
    PoolType type = PoolType::Single;
    Prefab singlePoolPrefab;
    std::vector<MultiPoolPrefab> multiPoolPrefabsList;
    int size = 10; ///< Copies of each template made at the start.
    bool autoSizeIncrement = true;
    Engine::Ref<Engine::Transform> objectsContainer;

private:
    // Field and T are separate parameters so that a raw Transform pointer can be assigned to the
    // Ref member. Strings and lists arrive by value and are moved on, which spares a second copy.
    template <class Field, class T>
    PoolSettings& With(Field& field, T value) {
        field = std::move(value);
        return *this;
    }
};

} // namespace Orvelle
