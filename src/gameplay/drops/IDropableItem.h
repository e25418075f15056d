#pragma once

#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "gameplay/drops/DropData.h"

namespace Engine {
class SceneObject;
}

namespace Skyhaul {

class CharacterBehaviour;

/// Something thrown onto the ground for the hero to pick up.
class IDropableItem {
public:
    virtual bool IsRewarded() const = 0;
    virtual void SetIsRewarded(bool value) = 0;
    virtual bool IsPicked() const = 0;
    virtual Engine::SceneObject& Object() const = 0;
    virtual const Skyhaul::DropData& DropData() const = 0;
    int DropAmount() const { return DropData().amount; }
    DropableItemType DropType() const { return DropData().dropType; }
    /// Rises each time the pooled object is dropped anew.
    virtual int Life() const = 0;

    /// Both delays are seconds from the landing.
    virtual void Initialise(const Skyhaul::DropData& dropData, float availableToPickDelay, float autoPickDelay,
                            bool ignoreCollector) = 0;
    /// Flies to the hero and is credited, or else just vanishes.
    virtual void Pick(bool moveToPlayer) = 0;
    virtual void Drop() = 0; ///< Lets it lie where it is, ready to be picked.
    virtual void Throw(const Engine::Vec3& position, const Engine::Curve& movemenHorizontalCurve,
                       const Engine::Curve& movementVerticalCurve, float time) = 0;
    virtual bool IsPickable(const CharacterBehaviour& character) const = 0;

protected:
    ~IDropableItem() = default;
};

} // namespace Skyhaul
