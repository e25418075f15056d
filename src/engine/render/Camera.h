#pragma once

#include "engine/render/View.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Looks along its transform's forward axis and fills the screen. It projects the same whether or not anything is
/// drawn.
class Camera final : public Component {
public:
    /// The camera that was enabled last; null when it is gone or disabled.
    static Camera* Main();

    /// Vertical, in degrees.
    float FieldOfView() const { return fieldOfView; }
    void SetFieldOfView(float degrees) { fieldOfView = degrees; }
    /// Half the height of an orthographic view, in metres.
    float OrthographicSize() const { return orthographicSize; }
    void SetOrthographicSize(float size) { orthographicSize = size; }
    void SetBackground(const Color& color) { background = color; }

    /// Pixels from the bottom left of the screen, and in z the metres in front of the camera.
    Vec3 WorldToScreenPoint(const Vec3& world) const;
    Vec3 ScreenToWorldPoint(const Vec3& screen) const;

    bool Sees(const BoundingBox& bounds) const { return GetView().frustum.Touches(bounds); }
    const View& GetView() const;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    /// Half the view's height, one metre away for a perspective camera.
    float HalfHeight(const Vec2& screenSize) const;
    Mat4 Projection(const Vec2& screenSize) const;

    float fieldOfView = 34.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;
    float nearPlane = 1.0f;  ///< Metres.
    float farPlane = 200.0f; ///< Metres.
    /// Width over height. A narrower screen widens the lens, so that it still shows as much from side to side.
    float narrowestAspect = 9.0f / 16.0f;
    Color background{0.078f, 0.588f, 0.925f, 1.0f};

    mutable View view;
    mutable Mat4 viewedFrom{0.0f}; ///< With `viewedThrough`, what `view` was last worked out for.
    mutable Mat4 viewedThrough{0.0f};
};

} // namespace Engine
