#pragma once

#include "framework/tween/TweenCase.h"
#include "gameplay/drops/BaseDropBehaviour.h"

namespace Engine {
class ClipPlayer;
}

namespace Skyhaul {

/// A drop that is thrown, lies idling, and flies to the hero when picked.
class ItemDropBehaviour : public BaseDropBehaviour {
public:
    void Initialise(const Skyhaul::DropData& data, float touchDelay, float flightDelay, bool ignoreCollector) override;
    void Throw(const Engine::Vec3& position, const Engine::Curve& movemenHorizontalCurve,
               const Engine::Curve& movementVerticalCurve, float time) override;
    void Pick(bool moveToPlayer) override;
    void Drop() override { SetLying(true); }

protected:
    void Describe(Engine::Fields& fields) override;

private:
    static constexpr float FlightSpeed = 12.0f; ///< Metres a second.

    void OnDisable() override;

    void OnLanded();
    void OnReachedPlayer();
    void AutoPick();
    void SetLying(bool lying);
    void EndPendingWork();

    Engine::Ref<Engine::Collider> triggerRef;
    Engine::Ref<Engine::ClipPlayer> animator;
    bool useAutoPickup = true;                         ///< Whether it is credited when the hero leaves the world.
    std::vector<Orvelle::TweenHandle> throwTweenCases; ///< Every move and delay of this life.
};

} // namespace Skyhaul
