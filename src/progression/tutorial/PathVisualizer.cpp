#include "progression/tutorial/PathVisualizer.h"

#include "engine/content/Fields.h"
#include "engine/render/effects/LineRenderer.h"

namespace Skyhaul {

void PathVisualizer::Describe(Engine::Fields& fields) {
    fields("lineRenderer", lineRenderer);
}

void PathVisualizer::CustomUpdate() {
    if (!Target()) return;
    path.Calculate(target->Position(), GetTransform().Position());
    const auto corners = path.Corners();
    if (corners.size() < 2) {
        lineRenderer->Clear();
    } else if (corners.size() == 2) {
        lineRenderer->SetPoints(std::array{corners[0], Engine::Lerp(corners[0], corners[1], 0.5f), corners[1]});
    } else {
        lineRenderer->SetPoints(corners);
    }
}

void PathVisualizer::SetTarget(Engine::Transform& goal) {
    if (Target() == &goal) return;
    target = &goal;
    isVisualizing = true;
    CustomUpdate(); // A hero who stands still must see a new goal too.
}

void PathVisualizer::StopVisualizing() {
    isVisualizing = false;
    lineRenderer->Clear();
}

} // namespace Skyhaul
