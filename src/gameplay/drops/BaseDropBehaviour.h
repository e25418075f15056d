/*
 * Holds the flags, data, delays and life count behind the IDropableItem getters, and leaves
 * throwing, landing and picking to subclasses, which write these fields directly.
 */
#pragma once

#include "engine/scene/Component.h"
#include "gameplay/drops/IDropableItem.h"

namespace Skyhaul {

/// The state that every drop keeps.
class BaseDropBehaviour : public Engine::Component, public IDropableItem {
public:
    bool IsRewarded() const override { return isRewarded; }
    void SetIsRewarded(bool value) override { isRewarded = value; }
    bool IsPicked() const override { return isPicked; }
    Engine::SceneObject& Object() const override { return Component::Object(); }
    const Skyhaul::DropData& DropData() const override { return dropData; }
    int Life() const override { return life; }
    bool IsPickable(const CharacterBehaviour& /*character*/) const override { return true; }

protected:
    bool isRewarded = false;
    bool isPicked = false;
    Skyhaul::DropData dropData;
    float availableToPickDelay = 0.0f;
    float autoPickDelay = NoAutoPick;
    // A DropClaim compares this number: one made in life 3 lapses once the object is dropped again
    // as life 4.
    int life = 0;
};

} // namespace Skyhaul
