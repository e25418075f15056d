#pragma once

#include "engine/render/Bitmap.h"

#include <memory>

namespace Engine {

/// What the last frame cost, shadows, outlines and interface included.
struct FrameStatistics {
    int drawCalls = 0;
    int triangles = 0;
};

/// Turns the scene into a picture.
class Graphics {
public:
    virtual ~Graphics() = default;

    /// Draws everything that is shown, through the main camera, at the size of the screen.
    virtual void DrawFrame() = 0;
    /// Draws a frame and returns it; empty when nothing is drawn.
    virtual Bitmap Capture() = 0;
    virtual FrameStatistics Statistics() const = 0;
};

/// For runs that nobody watches.
class SilentGraphics final : public Graphics {
public:
    void DrawFrame() override {}
    Bitmap Capture() override { return {}; }
    FrameStatistics Statistics() const override { return {}; }
};

/// Draws into the default framebuffer, which needs no depth buffer and no multisampling, of the OpenGL ES 3.0 context
/// that is current. The context must outlive the result.
std::unique_ptr<Graphics> MakeGlGraphics();

} // namespace Engine
