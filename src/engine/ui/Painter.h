#pragma once

#include "engine/render/Batch.h"

#include <array>

namespace Engine {

class DrawList;
class Fields;
class Transform;

/// How something flat stands in the world. It reads the right way round when seen along its forward axis.
struct WorldPlacement {
    void Describe(Fields& fields);

    bool onTop = false;      ///< Shows through solid things.
    bool faceCamera = false; ///< Drawn square to the camera, however its object is turned.
};

/// Puts flat shapes into the frame. A copy can be tinted or scaled for one branch of a canvas.
class Painter {
public:
    struct Corner {
        Vec2 point;
        Vec2 uv;
    };

    static Painter OnScreen(DrawList& list, int order, float depth);
    static Painter InWorld(DrawList& list, int order, const Transform& root, const WorldPlacement& placement);

    void Tint(const Color& color) { tint *= color; }
    bool IsInvisible() const { return tint.a <= 0.0f; }
    void ScaleAbout(const Vec3& worldPoint, Vec2 scale);

    /// Shapes from here on are given in this space.
    void SetSpace(const Mat4& localToWorld) { toTarget = fromWorld * localToWorld; }

    /// The corners go round the shape; a null texture is plain white.
    void AddQuad(const Texture* texture, const std::array<Corner, 4>& corners, const Color& color);
    /// `window` starts at the texture coordinate of the area's bottom left.
    void AddRect(const Texture* texture, const Rect& area, const Rect& window, const Color& color);

    /// About how many pixels to the em text of this size will take on the screen.
    float PixelsPerEm(float fontSize) const;

private:
    Painter(DrawList& target, const BatchStyle& itsStyle) : list(&target), style(itsStyle) {}

    DrawList* list;
    BatchStyle style;
    Mat4 fromWorld{1.0f};
    Mat4 toTarget{1.0f};
    Color tint = White;
};

/// A whole texture, upright.
inline constexpr Rect WholeTexture{{0.0f, 1.0f}, {1.0f, -1.0f}};

} // namespace Engine
