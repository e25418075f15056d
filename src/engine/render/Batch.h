#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/Material.h"

namespace Engine {

/// A corner of unlit, double-sided geometry that is handed in anew every frame.
struct BatchVertex {
    Vec3 position{0.0f}; ///< Metres in the world, or pixels from the bottom left of the screen.
    Vec2 uv{0.0f};       ///< (0, 0) is the top left of the texture.
    Color32 color;
};

/// In the order drawn.
enum class BatchSpace {
    World,      ///< Hidden by solid things in front.
    WorldOnTop, ///< Shows through them.
    Screen,
};

/// How batched geometry is drawn. Within a space, lower `order` comes first, then greater `depth`, then whatever was
/// added first. Textures share atlas pages, so changing the texture or the blend seldom costs a draw call.
struct BatchStyle {
    const Texture* texture = nullptr; ///< Null is plain white.
    Blend blend = Blend::Alpha;
    BatchSpace space = BatchSpace::World;
    int order = 0;
    float depth = 0.0f;  ///< From `View::DepthOf`; one value for all the pieces of a thing keeps them in order.
    bool repeat = false; ///< Texture coordinates may leave 0..1. Costs a draw call.

    bool operator==(const BatchStyle&) const = default;
};

} // namespace Engine
