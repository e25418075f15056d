#pragma once

#include "engine/render/gl/GlObject.h"

namespace Engine::Gl {

/// The heights of what stands in the sun. It stays bound to its texture unit.
class ShadowTarget {
public:
    ShadowTarget();

    /// Binds and clears it.
    void Begin() const;

private:
    Object<Kind::Framebuffer> framebuffer;
    Object<Kind::Texture> depth;
};

/// The picture of the world before it goes to the screen.
class WorldTarget {
public:
    explicit WorldTarget(IVec2 size);

    IVec2 Size() const { return size; }
    /// Binds and clears it.
    void Begin(const Color& background) const;
    /// Binds the screen, and the finished picture as the texture.
    void End() const;

private:
    IVec2 size;
    Object<Kind::Framebuffer> framebuffer;
    Object<Kind::Texture> color;
    Object<Kind::Renderbuffer> depth;
};

} // namespace Engine::Gl
