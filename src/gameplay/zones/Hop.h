#pragma once

#include "engine/render/PropertyBlock.h"
#include "engine/scene/Component.h"

namespace Engine {
class Renderer;
}

namespace Skyhaul {

/// A look only: its object leaps after its parent in a tumbling arc, while the parent takes the straight way.
class Hop final : public Engine::Component {
public:
    void Play(); ///< From where it is now.

private:
    void Describe(Engine::Fields& fields) override;
    void LateUpdate() override;
    void OnDisable() override;

    void Show(float lift, const Engine::Quat& tumble); ///< The lift is 1 at the top of the arc.

    float duration = 0.4f;                 ///< Seconds.
    float height = 1.5f;                   ///< Metres.
    Engine::Ref<Engine::Renderer> glowing; ///< Optional: lights up on the way, to stand out against the ground.
    Engine::PropertyBlock glow;
    Engine::Vec3 start = Engine::Zero;
    float elapsed = 0.0f;
};

} // namespace Skyhaul
