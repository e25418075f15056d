/*
 * Measures what a canvas draws by the triangles that end up in a DrawList, and checks that
 * particles reach their attractor. `Paint` steps a frame and fills the list, and `PaintedArea`
 * then sums it up.
 */
#include "engine/render/DrawList.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasParticles.h"
#include "engine/ui/ParticleAttractor.h"
#include "support/Stage.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

class CanvasPaint : public testing::Test {
protected:
    SceneObject& Show(const std::string& children) {
        return stage.SpawnJson(R"({"components": {"Canvas": {}}, "children": [)" + children + "]}");
    }

    void Paint() {
        stage.Step();
        list.Begin({});
        Drawable::DrawAll(list);
    }

    /// Square pixels, weighted by how opaque they are.
    float PaintedArea() const {
        float area = 0.0f;
        for (std::size_t index = 0; index < list.BatchIndices().size(); index += 3) {
            const auto corner = [&](std::size_t n) { return list.BatchVertices()[list.BatchIndices()[index + n]]; };
            const Vec3 from = corner(0).position;
            // The cross product is twice the triangle's area and alpha goes up to 255, hence 510.
            // One corner's alpha stands for the whole triangle, and overlapping triangles count
            // twice.
            area += Length(glm::cross(corner(1).position - from, corner(2).position - from)) * corner(0).color.a / 510;
        }
        return area;
    }

    Testing::Stage stage;
    DrawList list;
};

TEST_F(CanvasPaint, AnImageCoversItsShareOfItsRectangle) {
    const std::pair<std::string, float> cases[] = {
        {R"("Image": {"sprite": "sprites/ui/panel"})", 1.0f}, // Its borders are larger than the rectangle.
        {R"("Image": {"sprite": "sprites/ui/coin", "keepAspect": true})", 0.5f},
        {R"("Image": {"fill": "Horizontal", "fillAmount": 0.3})", 0.3f},
        {R"("Image": {"fill": "Radial", "fillAmount": 0.625})", 0.625f},
        {R"("Image": {"fill": "Radial", "fillAmount": 0})", 0.0f},
        {R"("Image": {}, "CanvasGroup": {"alpha": 0.2})", 0.2f},
        {R"("Image": {"enabled": false})", 0.0f},
    };
    for (const auto& [components, share] : cases) {
        SceneObject& canvas = Show(R"({"components": {"RectTransform": {"size": [80, 40]}, )" + components + "}}");
        Paint();
        // The stage's screen shows the canvas at half size, so 80 by 40 units cover 40 by 20
        // pixels.
        EXPECT_NEAR(PaintedArea() / (40.0f * 20.0f), share, 0.001f) << components;
        // Otherwise it would be painted again along with the next case.
        canvas.DestroyNow();
    }
}

TEST_F(CanvasPaint, EveryParticleArrivesOnceHoweverLongTheFrames) {
    Show(R"({"template": "ui/widgets/coin_burst"},
            {"name": "Purse", "position": [400, 900, 0], "components": {"ParticleAttractor": {"particles": "CoinBurst"}}})");
    auto& attractor = stage.Find<ParticleAttractor>("Purse");
    auto& system = stage.Find<ParticleSystem>("CoinBurst");
    int arrivals = 0;
    float closest = 1000.0f;
    attractor.OnAttracted.Add(&attractor, [&] {
        ++arrivals;
        // The particle that has just arrived must still be in the system at this point, as its
        // distance is what `closest` is after.
        for (const auto& particle : system.Particles()) {
            closest = std::min(closest, Distance(particle.position, attractor.GetTransform().Position()));
        }
    });
    for (const float timeScale : {1.0f, 200.0f}) {
        arrivals = 0;
        // At 200 a frame of 1/60 second spans about 3.3 seconds of game time, so a particle can
        // cover its whole path within one frame and must still be counted once.
        Time::SetScale(timeScale);
        system.SetBurst(7);
        stage.Find<CanvasParticles>("CoinBurst").Play();
        stage.Run(2.0f);
        EXPECT_EQ(arrivals, 7);
        EXPECT_LT(std::exchange(closest, 1000.0f), 1.0f);
    }
}

} // namespace
} // namespace Engine
