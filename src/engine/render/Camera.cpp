/*
 * Works out the view from the camera's pose, lens and screen size, and converts points between
 * world and screen with it. Everything goes through `GetView`, which keeps its last result and
 * rebuilds it only when the pose or the projection has changed. The returned reference is to that
 * kept view, so a later call may change what it shows.
 */
#include "engine/render/Camera.h"

#include "engine/content/Fields.h"
#include "engine/platform/Screen.h"

#include <glm/ext/matrix_clip_space.hpp>

#include <algorithm>

namespace Engine {
namespace {

Ref<Camera> mainCamera;

} // namespace

Camera* Camera::Main() {
    Camera* camera = mainCamera;
    return camera && camera->IsActiveAndEnabled() ? camera : nullptr;
}

void Camera::Describe(Fields& fields) {
    fields("fieldOfView", fieldOfView, Between(1, 179));
    fields("orthographic", orthographic);
    fields("orthographicSize", orthographicSize, Above(0));
    fields("nearPlane", nearPlane);
    fields("farPlane", farPlane);
    fields("narrowestAspect", narrowestAspect);
    fields("background", background);
    fields.Check(nearPlane > 0.0f && farPlane > nearPlane, "0 < nearPlane < farPlane");
}

void Camera::OnEnable() {
    mainCamera = this;
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    const View& seen = GetView();
    const Vec4 clip = seen.viewProjection * Vec4(world, 1.0f);
    // A point level with a perspective camera has no place on the screen, and dividing by its w
    // would give infinities.
    if (clip.w == 0.0f) return Zero;
    return {(Vec2(clip) / clip.w * 0.5f + 0.5f) * seen.screenSize, seen.DepthOf(world)};
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
    const View& seen = GetView();
    // A pixel of a perspective view covers more the farther away it is: at 34 degrees, 960 pixels
    // high and 10 metres off, about 6.4 millimetres.
    const float metresPerPixel =
        2.0f * HalfHeight(seen.screenSize) * (orthographic ? 1.0f : screen.z) / seen.screenSize.y;
    const Vec2 offset = (Vec2(screen) - seen.screenSize * 0.5f) * metresPerPixel;
    return seen.position + seen.right * offset.x + seen.up * offset.y + seen.forward * screen.z;
}

const View& Camera::GetView() const {
    const Transform& pose = GetTransform();
    // At least one pixel each way, since the sizes are divided by below.
    view.screenSize = glm::max(Screen::Size(), 1.0f);
    // Set before the early return, because a new background alone does not cause a rebuild.
    view.background = background;
    const Mat4 projection = Projection(view.screenSize);
    if (viewedFrom == pose.LocalToWorld() && viewedThrough == projection) return view;

    viewedFrom = pose.LocalToWorld();
    viewedThrough = projection;
    view.position = pose.Position();
    view.right = pose.Right();
    view.up = pose.Up();
    view.forward = pose.Forward();
    view.viewProjection = projection * glm::inverse(Compose(view.position, pose.Rotation(), One));
    view.frustum = Frustum(view.viewProjection);
    return view;
}

float Camera::HalfHeight(const Vec2& screenSize) const {
    const float authored = orthographic ? orthographicSize : std::tan(fieldOfView * 0.5f * DegreesToRadians);
    // With 9:16 as the narrowest aspect, a 480 by 960 screen gives 0.5625 * 2 = 1.125. The view
    // grows that much taller and so stays as wide as at 9:16.
    return authored * std::max(narrowestAspect * screenSize.y / screenSize.x, 1.0f);
}

Mat4 Camera::Projection(const Vec2& screenSize) const {
    const Vec2 half = Vec2(screenSize.x / screenSize.y, 1.0f) * HalfHeight(screenSize);
    if (orthographic) return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
    // For a perspective camera `half.y` is a tangent, possibly widened, so the angle is taken back
    // from it and not from `fieldOfView`.
    return glm::perspectiveLH_NO(2.0f * std::atan(half.y), half.x / half.y, nearPlane, farPlane);
}

} // namespace Engine
