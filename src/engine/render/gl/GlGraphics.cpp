/*
 * Draws a whole frame with OpenGL ES. Drawables first fill the draw list, and the passes sort and
 * upload what it holds. Then come the shadow map, the world in a target of its own, the smoothed
 * copy of that target on the screen and last the batches that lie on top. If the interface covers
 * the screen, a plain clear replaces all the steps for the world. The passes share the programs,
 * textures and statistics of this object.
 */
#include "engine/render/Graphics.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/frame/Sun.h"
#include "engine/render/gl/BatchPass.h"
#include "engine/render/gl/MeshPass.h"
#include "engine/render/gl/Targets.h"
#include "engine/render/gl/Textures.h"
#include "engine/scene/Time.h"

#include <GLES3/gl3.h>
#include <glm/ext/matrix_clip_space.hpp>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace Gl {
namespace {

/// Seconds after which the water starts over, before a float grows too coarse for it. Every wave is then where it
/// began.
constexpr double WaterPeriod = 1000.0;

View MainView() {
    if (const Camera* camera = Camera::Main()) return camera->GetView();
    // At least one pixel each way, because the projection for the interface divides by this size.
    return {.screenSize = glm::max(Screen::Size(), 1.0f)};
}

class GlGraphics final : public Graphics {
public:
    void DrawFrame() override {
        // Reset in place, as the passes hold references to this object and add to it while
        // drawing.
        statistics = {};
        textures.DropOrphans();
        list.Begin(MainView());
        Drawable::DrawAll(list);
        // Done in either case, since the interface is made of batches too; meshes are prepared
        // only when the world shows.
        batches.Prepare(list);

        const View& view = list.GetView();
        if (list.ScreenCovered()) {
            ClearScreen(view);
        } else {
            meshes.Prepare(list);
            DrawWorld(view);
            SmoothOntoScreen();
            // Drawn straight onto the screen after smoothing, so these batches stay sharp as well.
            batches.Draw(BatchSpace::WorldOnTop, view.viewProjection);
        }
        // Maps pixels with the origin at the bottom left: on a screen of 800 by 600, (400, 300)
        // lands in the centre.
        batches.Draw(BatchSpace::Screen, glm::ortho(0.0f, view.screenSize.x, 0.0f, view.screenSize.y));
    }

    Bitmap Capture() override {
        DrawFrame();
        const IVec2 size(list.GetView().screenSize);
        Bitmap picture(size.x, size.y);
        glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
        // OpenGL returns the bottom row first, so rows trade places around the middle. Of 5 rows,
        // 0 and 4 swap, 1 and 3 swap, and 2 stays.
        for (int y = 0; y < size.y / 2; ++y)
            std::swap_ranges(&picture.At(0, y), &picture.At(0, y) + size.x, &picture.At(0, size.y - 1 - y));
        return picture;
    }

    FrameStatistics Statistics() const override { return statistics; }

private:
    void DrawWorld(const View& view) {
        // The same matrix fills the shadow map and later looks things up in it; with two different
        // ones, shadows would land in the wrong place.
        const Mat4 toShadowMap = Sun::FitShadowMap(view);
        shadows.Begin();
        meshes.DrawShadows(toShadowMap);

        const IVec2 size(view.screenSize);
        // The target is made for the first world frame and again only when the screen size
        // changes.
        if (!world || world->Size() != size) world.emplace(size);
        world->Begin(view.background);
        // The remainder is taken as a double, before the precision is lost: 2500.25 seconds become
        // 500.25.
        const auto time = static_cast<float>(std::fmod(Time::PreciseNow(), WaterPeriod));
        meshes.DrawSurfaces({view.viewProjection, toShadowMap, view.forward, time});
        // After the surfaces, so that batches are hidden by nearer ones and blend over those
        // behind.
        batches.Draw(BatchSpace::World, view.viewProjection);
    }

    /// While the interface hides the whole world, none of it is drawn.
    static void ClearScreen(const View& view) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        // A scissor rectangle would limit the clear, which the viewport does not.
        glDisable(GL_SCISSOR_TEST);
        glViewport(0, 0, static_cast<int>(view.screenSize.x), static_cast<int>(view.screenSize.y));
        glClearColor(view.background.r, view.background.g, view.background.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    /// The interface is drawn afterwards, so that it stays crisp.
    void SmoothOntoScreen() {
        world->End();
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_BLEND);
        programs.Use(Shader::Smooth, {});
        // The single triangle is drawn without any vertex arrays of ours.
        glBindVertexArray(0);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        // Counted by hand, because this call does not go through DrawTriangles.
        ++statistics.drawCalls;
        ++statistics.triangles;
    }

    // The order of these members matters: they are constructed from top to bottom, and the passes
    // take references to those above them.
    FrameStatistics statistics;
    DrawList list;
    Programs programs;
    Textures textures;
    MeshPass meshes{programs, textures, statistics};
    BatchPass batches{programs, textures, statistics};
    ShadowTarget shadows;
    std::optional<WorldTarget> world;
};

} // namespace
} // namespace Gl

std::unique_ptr<Graphics> MakeGlGraphics() {
    return std::make_unique<Gl::GlGraphics>();
}

} // namespace Engine
