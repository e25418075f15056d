#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class Camera;
class Canvas;
class RectTransform;
class Text;

/// Keeps a label clear, on the screen, of the labels placed before it: those of a lower rank, and of the same rank
/// those shown earlier. One in the world rises along the screen until it is clear; one on a screen canvas stays where
/// it is and only keeps the others off.
class WorldLabel final : public Component {
public:
    /// Places every label shown, after the camera has moved.
    static void PlaceAll();

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Back where its owner put it, unless the owner has put it somewhere else since.
    void Settle();
    /// Where it covers the screen, in pixels, from where its owner put it.
    Rect Footprint(const Camera& camera);
    /// Lifts it by that many pixels up the screen, from where its owner put it.
    void Rise(const Camera& camera, float pixels);
    /// Neither it nor its canvas is switched off.
    bool IsShown();
    bool IsInWorld();

    int rank = 0;
    float margin = 8.0f; ///< Canvas units kept free around it.
    Vec4 extent{0.0f};   ///< Its own units added to its letters or its rectangle: left, bottom, right and top.
    Vec3 lift{0.0f};     ///< What the last placing added to its position.
    Vec3 placedAt{0.0f};
    // Found as it is enabled, rather than looked up twice a frame.
    Ref<Canvas> canvas;
    Ref<Text> text;
    Ref<RectTransform> rect;
    bool hasCanvas = false;
    bool isWorldText = false;
};

} // namespace Engine
