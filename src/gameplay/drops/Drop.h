#pragma once

#include "engine/core/Math.h"
#include "gameplay/drops/DropData.h"

namespace Engine {
class SceneObject;
}

namespace Skyhaul {

class DropAnimation;
class DropableItemSettings;
class IDropItem;

/// Throws keys, medkits, packs and boosts onto the ground. What is registered must last for the run, as assets do.
class Drop {
public:
    static void Initialise(DropableItemSettings& dropSettings);
    static void RegisterDropItem(IDropItem& dropItem);
    static IDropItem* GetDropItem(DropableItemType type);
    static const DropAnimation* GetAnimation(DropFallingStyle style);

    /// To take it back later, keep a `DropClaim` of the result. Throws when the settings lack the type or the style.
    static Engine::SceneObject& DropItem(const DropData& dropData, const Engine::Vec3& spawnPosition,
                                         const Engine::Vec3& rotation, DropFallingStyle fallingStyle,
                                         float availableToPickDelay, float autoPickDelay = NoAutoPick,
                                         bool rewarded = false);
};

} // namespace Skyhaul
