#pragma once

#include "progression/vendors/points/PanelPoint.h"

namespace Engine {
class Animator;
class BoxCollider;
} // namespace Engine

namespace Skyhaul {

/// The point before a stall with a trader in it.
class VendorPoint : public PanelPoint {
public:
    /// Opens or shuts the stall. One that has no place in this balance mode stays shut.
    void SetInteractionActive(bool isActive);
    bool IsInteractionActive() const;

    Engine::Animator& TraderAnimator() const { return *traderAnimator; }

private:
    void Describe(Engine::Fields& fields) override;
    void OnStart() override;
    virtual bool TradesInThisMode() const { return true; }
    void SetOpen(bool open);

    Engine::Ref<Engine::BoxCollider> boxCollider;
    Engine::Ref<Engine::Animator> traderAnimator;
    Engine::Ref<Engine::SceneObject> invitation; ///< The pad: there only while standing on it does something.
    Engine::Ref<Engine::SceneObject> closedSign; ///< Takes the trader's place in a mode without this vendor.
};

} // namespace Skyhaul
