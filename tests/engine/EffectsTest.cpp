/*
 * Spawns particle systems, trails and lines from JSON, moves them while time is stepped, and
 * checks what comes out. Particle tests read the system's own list, while trail and line tests
 * gather everything drawn into one draw list and measure its bounds. The numbers rest on steps of
 * a sixtieth of a second.
 */
#include "engine/core/Random.h"
#include "engine/render/DrawList.h"
#include "engine/render/effects/LineRenderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/TrailRenderer.h"
#include "support/Stage.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

class Effects : public testing::Test {
protected:
    template <class T>
    T& Spawn(const std::string& fields, const std::string& children = "") {
        const std::string component = '"' + std::string(TypeName<T>()) + "\": {" + fields + '}';
        return *stage.SpawnJson(R"({"components": {)" + component + R"(}, "children": [)" + children + "]}")
                    .GetComponent<T>();
    }

    BoundingBox DrawnBounds() {
        list.Begin({});
        Drawable::DrawAll(list);
        BoundingBox bounds;
        for (const BatchVertex& vertex : list.BatchVertices()) bounds.Include(vertex.position);
        return bounds;
    }

    Testing::Stage stage;
    DrawList list;
};

TEST_F(Effects, AreBornWhereTheyArePlacedAfterPlayAndLiveAsLongAsTheirChildren) {
    auto& system = Spawn<ParticleSystem>(R"("burst": 9, "lifetime": 0.2, "radius": 1)",
                                         R"({"components": {"ParticleSystem": {"burst": 1, "delay": 0.5}}})");
    EXPECT_FALSE(system.IsAlive());
    system.SetMaxCount(4);
    system.Play();
    // Placed after Play but before the first step, the particles must be born at the new place:
    // radius 1 times scale 3 puts them 3 from (10, 0, 0).
    system.GetTransform().SetLocalPose({10, 0, 0}, NoRotation, Vec3(3.0f));
    stage.Step();
    ASSERT_EQ(system.Particles().size(), 4U);
    EXPECT_NEAR(Distance(system.Particles()[0].position, {10, 0, 0}), 3.0f, 1e-3f);
    EXPECT_EQ(Random::Value(), RandomSource(0).Value()) << "the game's draws are untouched";

    // The system's own particles last 0.2 seconds; the child, which bursts at 0.5, keeps it alive.
    stage.Run(1.4f);
    EXPECT_TRUE(system.IsAlive());
    stage.Run(0.2f);
    EXPECT_FALSE(system.IsAlive());
}

TEST_F(Effects, ALoopEmitsAtItsRateUntilStoppedHoweverOftenItIsPlayed) {
    auto& system = Spawn<ParticleSystem>(R"("loop": true, "rate": 10, "burst": 5, "duration": 1, "lifetime": 2)");
    for (int frame = 0; frame < 93; ++frame) {
        system.Play();
        stage.Step();
    }
    // 93 frames are 1.55 seconds: 15 particles at 10 a second, plus a burst of 5 in each of two
    // one-second rounds. With a lifetime of 2, none has died yet.
    EXPECT_EQ(system.Particles().size(), 15U + 10U);
    system.Stop();
    EXPECT_TRUE(system.IsAlive());
    stage.Run(2.1f);
    EXPECT_FALSE(system.IsAlive());
}

TEST_F(Effects, DustIsSpacedAlongAWalkButNotAlongATeleport) {
    auto& system = Spawn<ParticleSystem>(R"("loop": true, "playOnEnable": true, "rateOverDistance": 2)");
    // One particle is due every half metre. The first quarter metre carries over, so the next move
    // drops them at 0.5 and 1, and the jump to 80 drops none.
    for (const float x : {0.0f, 0.25f, 1.25f, 80.0f}) {
        system.GetTransform().SetPosition(Right * x);
        stage.Step();
    }
    ASSERT_EQ(system.Particles().size(), 2U);
    EXPECT_NEAR(system.Particles()[0].position.x, 0.5f, 1e-4f);
    EXPECT_NEAR(system.Particles()[1].position.x, 1.0f, 1e-4f);
}

TEST_F(Effects, ATrailCoversItsTimeAndFadesOnceItStopsEmitting) {
    auto& trail = Spawn<TrailRenderer>(R"("time": 0.11)");
    for (int frame = 0; frame < 30; ++frame) {
        trail.GetTransform().Translate(Right);
        stage.Step();
    }
    // At one metre a frame, 0.11 seconds are 6.6 metres, so the tail ends between two frames'
    // positions.
    EXPECT_NEAR(DrawnBounds().min.x, 30.0f - 6.6f, 1e-2f);
    trail.SetEmitting(false);
    trail.GetTransform().Translate(Right);
    stage.Step();
    EXPECT_NEAR(DrawnBounds().max.x, 30.0f, 1e-3f);
    stage.Run(0.15f);
    EXPECT_TRUE(DrawnBounds().IsEmpty());
}

TEST_F(Effects, AFlatLineKeepsItsWidthRoundACornerAndTilesByLength) {
    Spawn<LineRenderer>(R"("flat": true, "lift": 0.1, "width": 1, "tileLength": 2,
                           "points": [[0, 0, 0], [0, 0, 6], [4, 0, 6]])");
    const BoundingBox bounds = DrawnBounds();
    EXPECT_LT(Distance(bounds.min, {-0.5f, 0.1f, 0.0f}) + Distance(bounds.max, {4.0f, 0.1f, 6.5f}), 1e-4f);
    // The line is 6 + 4 = 10 long, which makes 5 tiles of 2.
    EXPECT_FLOAT_EQ(list.BatchVertices().back().uv.x, 5.0f);
}

} // namespace
} // namespace Engine
