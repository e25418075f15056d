#pragma once

#include "engine/scene/Component.h"

namespace Skyhaul {

/// Keeps the foot of the money tower on the hero's back without the wag of his hips, and tips the tower out of the
/// camera's way while he faces up the screen.
class TowerPose final : public Engine::Component {
private:
    void Describe(Engine::Fields& fields) override;
    void LateUpdate() override;

    Engine::Ref<Engine::Transform> socket;
    float maxLean = 44.0f;      ///< Degrees backward that an endless tower would lean, with his back to the camera.
    float halfLeanWads = 50.0f; ///< The load that leans half as far.
    float leanSpeed = 8.0f;     ///< Share of the remaining lean taken per second.
    float lean = 0.0f;
};

} // namespace Skyhaul
