#pragma once

#include "engine/render/BoundingBox.h"

namespace Engine {

/// What a camera sees in one frame.
struct View {
    /// Metres in front of the camera.
    float DepthOf(const Vec3& point) const { return glm::dot(point - position, forward); }

    Vec2 screenSize{1.0f}; ///< Pixels.
    Vec3 position{0.0f};
    Vec3 right{1.0f, 0.0f, 0.0f};
    Vec3 up{0.0f, 1.0f, 0.0f};
    Vec3 forward{0.0f, 0.0f, 1.0f};
    Mat4 viewProjection{1.0f};
    Frustum frustum;
    Color background{0.0f, 0.0f, 0.0f, 1.0f};
};

} // namespace Engine
