#pragma once

#include "engine/navigation/NavMeshPath.h"
#include "engine/scene/Component.h"

namespace Engine {
class LineRenderer;
}

namespace Skyhaul {

/// Draws the way between the tutorial's next goal and the hero on the ground.
class PathVisualizer final : public Engine::Component {
public:
    void Initialise() { StopVisualizing(); }
    void CustomUpdate(); ///< While the hero moves.
    void SetTarget(Engine::Transform& goal);
    void StopVisualizing();

    /// Where the line leads; null while there is none.
    Engine::Transform* Target() const { return isVisualizing ? target.Get() : nullptr; }

private:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::LineRenderer> lineRenderer;
    Engine::Ref<Engine::Transform> target;
    Engine::NavMeshPath path;
    bool isVisualizing = false;
};

} // namespace Skyhaul
