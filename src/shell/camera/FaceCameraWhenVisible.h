#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Renderer;
}

namespace Skyhaul {

/// Turns its object's front to the camera, while it is on screen.
class FaceCameraWhenVisible final : public Engine::Component {
private:
    void Describe(Engine::Fields& fields) override;
    void OnStart() override;
    void Update() override;

    Engine::Ref<Engine::Renderer> renderer;
    Engine::Ref<Engine::Transform> cameraTransform; ///< The main camera's, unless one is authored.
};

} // namespace Skyhaul
