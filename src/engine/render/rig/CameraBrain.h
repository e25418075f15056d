#pragma once

#include "engine/render/rig/VirtualCamera.h"

namespace Engine {

/// Drives the camera on its object from the foremost virtual camera, and blends when another comes to the fore.
/// The first frame after it is enabled is a cut: no blend and no damping. Virtual cameras must not be below it.
class CameraBrain final : public Component {
public:
    bool IsBlending() const { return blendElapsed < blendTime; }

    static void Step(); ///< For the frame: runs the enabled brain.

private:
    void OnEnable() override;
    void OnDisable() override;

    void Drive(float seconds);
    void Show() const;

    Ref<VirtualCamera> live; ///< None until the cut.
    Shot shown;
    Shot blendStart;
    float blendTime = 0.0f; ///< Seconds.
    float blendElapsed = 0.0f;
};

} // namespace Engine
