#pragma once

#include "engine/core/Curve.h"
#include "framework/pools/Pool.h"
#include "gameplay/drops/IDropItem.h"

namespace Skyhaul {

/// One way to throw a drop.
class DropAnimation {
public:
    void Describe(Engine::Fields& fields);

    DropFallingStyle FallStyle() const { return fallStyle; }
    const Engine::Curve& FallAnimationCurve() const { return fallAnimationCurve; }
    const Engine::Curve& FallYAnimationCurve() const { return fallYAnimationCurve; }
    float FallTime() const { return fallTime; }
    float OffsetY() const { return offsetY; }
    float Radius() const { return radius; }

private:
    DropFallingStyle fallStyle = DropFallingStyle::Default;
    Engine::Curve fallAnimationCurve;  ///< Eases the way across the ground.
    Engine::Curve fallYAnimationCurve; ///< Eases the way down; below 0 it rises.
    float fallTime = 0.0f;             ///< Seconds.
    float offsetY = 0.0f;              ///< Metres above the spawn point at which it starts.
    float radius = 0.0f;               ///< About how many metres it flies.
};

/// The pooled copies of one drop template.
class CustomDropItem final : public IDropItem {
public:
    CustomDropItem() = default;
    CustomDropItem(DropableItemType type, Engine::Asset<Engine::Template> itsPrefab);

    void Describe(Engine::Fields& fields);

    DropableItemType DropItemType() const override { return dropableItemType; }
    const Engine::Asset<Engine::Template>& DropPrefab() const { return prefab; }
    void Initialise() override;
    void Unload() override { pool->ReturnToPoolEverything(); }
    Engine::SceneObject& GetDropObject(const DropData& /*dropData*/) override { return *pool->GetPooledObject(); }

private:
    DropableItemType dropableItemType = DropableItemType::None;
    Engine::Asset<Engine::Template> prefab;
    std::unique_ptr<Orvelle::Pool> pool;
};

class DropableItemSettings {
public:
    void Describe(Engine::Fields& fields);

    std::span<CustomDropItem> CustomDropItems() { return customDropItems; }
    const std::vector<DropAnimation>& DropAnimations() const { return dropAnimations; }

private:
    std::vector<CustomDropItem> customDropItems;
    std::vector<DropAnimation> dropAnimations;
};

} // namespace Skyhaul
