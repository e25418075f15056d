/*
 * Checks which trigger events colliders send, in what order, and what rays and overlap queries
 * find. Witness components write each event as a short text into one list owned by the fixture,
 * and Step advances the stage and hands that list over. Put builds objects from JSON fragments and
 * Watch adds a witness, so only watched objects appear on the left of an event. The query tests
 * call Physics directly without stepping first.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Time.h"
#include "support/Stage.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using Events = std::vector<std::string>;

/// Writes "A+B" when B enters A, "A=B" when it stays and "A-B" when it leaves.
struct Witness final : Component {
    // The event is written before the handler runs, so it is on record even if the handler
    // destroys one of the two objects.
    void OnTriggerEnter(Collider& other) override {
        Note('+', other);
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay(Collider& other) override { Note('=', other); }
    void OnTriggerExit(Collider& other) override { Note('-', other); }
    // Moves by whole fixed steps, so a fast object jumps from place to place and may pass a thin
    // wall between two positions.
    void FixedUpdate() override {
        if (velocity != Zero) GetTransform().Translate(velocity * Time::FixedDelta);
    }
    void Note(char what, Collider& other) const { events->push_back(Object().Name() + what + other.Object().Name()); }

    // Set by Watch and read without a check in Note, so a Witness added in another way must be
    // given a list before its first event.
    Events* events = nullptr;
    Vec3 velocity = Zero;
    std::function<void(Collider&)> onEnter;
};

class Colliders : public testing::Test {
protected:
    // These are members of a JSON object, not whole documents: Put places them between the braces
    // of "components".
    static constexpr auto Body = R"("CapsuleCollider": {})";
    static constexpr auto Room = R"("BoxCollider": {"isTrigger": true, "size": 4})";
    static constexpr auto Ball = R"("SphereCollider": {"isTrigger": true, "radius": 0.1})";
    static constexpr auto Wall = R"("BoxCollider": {"size": [4, 4, 0.02]})";

    SceneObject& Put(const char* name, const char* layer, const char* collider, const Vec3& position = Zero) {
        // Doubled braces are literal ones for fmt, and the three bare pairs take name, layer and
        // collider in that order.
        SceneObject& object = stage.SpawnJson(
            fmt::format(R"({{"name": "{}", "layer": "{}", "components": {{{}}}}})", name, layer, collider));
        object.GetTransform().SetPosition(position);
        return object;
    }

    Witness& Watch(SceneObject& object) {
        auto& witness = object.AddComponent<Witness>();
        witness.events = &events;
        return witness;
    }

    // Takes the list and leaves an empty one, so each call returns only what happened since the
    // last one.
    Events Step() {
        stage.Step();
        return std::exchange(events, {});
    }

    static LayerMask Mask(const char* layer) { return LayerMask::Of(Layers::NumberOf(layer)); }

    static Events Names(std::span<Collider*> colliders) {
        Events names;
        for (const Collider* collider : colliders) names.push_back(collider->Object().Name());
        return names;
    }

    // Declared before the stage and thus destroyed after it, so the pointers held by witnesses
    // stay valid while the stage is taken down.
    Events events;
    Testing::Stage stage;
};

TEST_F(Colliders, TellBothSidesAndGiveATeleportItsExitsBeforeItsEnters) {
    Watch(Put("Far", "Zone", Room, {0, 0, 20}));
    // Not watched itself, but the hero would write "Hero+Between" if the jump from 0 to 20 were
    // treated as a path through this room.
    Put("Between", "Zone", Room, {0, 0, 10});
    Watch(Put("Near", "Zone", Room));
    Witness& hero = Watch(Put("Hero", "Player", Body));
    // A disabled component is still told of triggers, as the hero's own lines below show.
    hero.SetEnabled(false);
    EXPECT_THAT(Step(), ElementsAre("Near+Hero", "Hero+Near"));
    EXPECT_THAT(Step(), ElementsAre("Near=Hero", "Hero=Near"));
    hero.GetTransform().SetPosition({0, 0, 20});
    EXPECT_THAT(Step(), ElementsAre("Near-Hero", "Hero-Near", "Far+Hero", "Hero+Far"));
}

TEST_F(Colliders, TouchOnlyTheLayersThatTheGameNeeds) {
    // Everything stands at the origin and overlaps, so the layers alone decide which pairs are
    // reported. The bodies are not watched, which leaves one line for each pair.
    for (const char* layer : {"Zone", "Interactable", "Item", "Detector", "PlayerBullet", "EnemyBullet"}) {
        Watch(Put(layer, layer, Ball));
    }
    for (const char* layer : {"Player", "Enemy", "Obstacle", "Ground", "Ragdoll", "Debris"}) Put(layer, layer, Body);
    EXPECT_THAT(Step(), UnorderedElementsAre("Zone+Player", "Interactable+Player", "Item+Player", "Detector+Enemy",
                                             "PlayerBullet+Enemy", "PlayerBullet+Obstacle", "EnemyBullet+Player",
                                             "EnemyBullet+Obstacle"));
}

TEST_F(Colliders, EnterAfreshWhenEnabledOrResizedAndLeaveSilentlyWhenDisabled) {
    auto& detector = *Watch(Put("Eye", "Detector", Ball)).GetComponent<SphereCollider>();
    // The distance is 3 * sqrt(2), about 4.24, and the capsule's radius of 0.5 leaves 3.74 to its
    // surface: a radius of 3.5 falls short and 4 reaches it.
    SceneObject& enemy = Put("Foe", "Enemy", Body, {3, 0, 3});
    detector.SetRadius(3.5f); // The boxes around the two overlap; they do not.
    EXPECT_THAT(Step(), IsEmpty());
    // The second round sets the same radius again and still expects an enter instead of a stay, so
    // setting the size starts the pair anew.
    for (int time = 0; time < 2; ++time) {
        detector.SetRadius(4.0f);
        EXPECT_THAT(Step(), ElementsAre("Eye+Foe"));
    }
    // Switched off and on between two steps, the collider forgets its pairs: an enter follows,
    // without an exit before it.
    detector.SetEnabled(false);
    detector.SetEnabled(true);
    EXPECT_THAT(Step(), ElementsAre("Eye+Foe"));
    detector.SetRadius(1.0f);
    EXPECT_THAT(Step(), ElementsAre("Eye-Foe"));
    detector.SetRadius(4.0f);
    Step();
    enemy.SetActive(false);
    EXPECT_THAT(Step(), IsEmpty());
}

TEST_F(Colliders, ThatHaveStoodStillAreSeenAgainWhenMovedResizedOrPutOnAnotherLayer) {
    auto& detector = *Watch(Put("Eye", "Detector", Ball)).GetComponent<SphereCollider>();
    // About 7.07 away, or 6.57 to the capsule's surface, so a radius of 3.5 misses and 7 reaches.
    SceneObject& enemy = Put("Foe", "Enemy", Body, {5, 0, 5});
    detector.SetRadius(3.5f);
    // The events of this second are dropped, or its many stays would be returned by the next Step.
    const auto rest = [&] {
        stage.Run(1.0f); // Long enough for both to be kept aside.
        events.clear();
    };
    rest();
    detector.SetRadius(7.0f); // Out of the box that it had.
    EXPECT_THAT(Step(), ElementsAre("Eye+Foe"));
    rest();
    EXPECT_THAT(Step(), ElementsAre("Eye=Foe")) << "a pair kept aside still stays";
    enemy.GetTransform().SetPosition({20, 0, 0});
    EXPECT_THAT(Step(), ElementsAre("Eye-Foe"));
    rest();
    enemy.GetTransform().SetPosition({5, 0, 5});
    EXPECT_THAT(Step(), ElementsAre("Eye+Foe"));
    rest();
    // A Detector does not touch the Player layer, so changing the layer ends the pair with an
    // exit, although neither object has moved.
    enemy.SetLayer(Layers::NumberOf("Player"));
    EXPECT_THAT(Step(), ElementsAre("Eye-Foe"));
    rest();
    enemy.SetLayer(Layers::NumberOf("Enemy"));
    EXPECT_THAT(Step(), ElementsAre("Eye+Foe"));
    rest();
    enemy.SetActive(false);
    EXPECT_THAT(Step(), IsEmpty());
    enemy.SetActive(true);
    EXPECT_THAT(Step(), ElementsAre("Eye+Foe"));
}

TEST_F(Colliders, SurviveAHandlerThatDestroysWhatIsStillToBeTold) {
    Witness& hero = Watch(Put("Hero", "Player", Body));
    SceneObject& first = Watch(Put("First", "Item", Ball)).Object();
    SceneObject& second = Watch(Put("Second", "Item", Ball)).Object();
    // Runs while Second's events are still waiting. After it neither item exists, so "First+Hero"
    // and the whole pair with Second must be skipped.
    hero.onEnter = [&](Collider&) {
        first.DestroyNow();
        second.DestroyNow();
    };
    EXPECT_THAT(Step(), ElementsAre("Hero+First"));
    EXPECT_THAT(Step(), IsEmpty());
}

TEST_F(Colliders, StopAFastBulletAtTheFirstThingOnItsWayEachTimeItIsFired) {
    Put("Behind", "Enemy", Body, {0, 0, 7});
    Put("Wall", "Obstacle", Wall, {0, 0, 5});
    // Passed by a hair: the capsule's 0.5 and the ball's 0.1 make 0.6, less than the 0.7 between
    // their centres.
    Put("Aside", "Enemy", Body, {0.7f, 0, 2});
    Witness& bullet = Watch(Put("Shot", "PlayerBullet", Ball, {0, 0, -50}));
    bullet.onEnter = [&](Collider&) { bullet.Object().SetActive(false); };
    // Lets the bullet rest far behind everything for one step, so that it has an earlier place
    // from which a wrong path could be drawn.
    Step();
    bullet.velocity = {0, 0, 600};
    bullet.Object().SetActive(false);
    for (int shot = 0; shot < 2; ++shot) {
        bullet.Object().SetActive(true); // Out of its pool where it last was, and only then put at the muzzle.
        bullet.GetTransform().SetPosition(Zero);
        // The wall is 0.02 thick and 5 away, so it is found only if the path of the step is
        // tested, not just its end.
        EXPECT_THAT(Step(), ElementsAre("Shot+Wall"));
    }
}

TEST_F(Colliders, AreHitByRaysWhereTheyAreNow) {
    Put("Own", "Enemy", Body);
    Put("Fog", "Enemy", Room, {0, 0, 5});
    Put("Other", "Obstacle", Wall, {0, 0, 1});
    Transform& enemy = Put("Foe", "Enemy", Body, {0, 0, 10}).GetTransform();
    // The direction has length 2 on purpose: distances must come back in world units. Own
    // surrounds the start and is not hit, and Other is left out by the mask.
    const auto cast = [](float reach, QueryTriggers triggers) {
        return Physics::Raycast(Zero, {0, 0, 2}, reach, Mask("Enemy"), triggers);
    };
    // The first hit is the trigger Fog, whose near face lies at 5 - 2 = 3.
    EXPECT_NEAR(cast(300, QueryTriggers::Include).value().distance, 3.0f, 0.01f);
    // Without triggers only Foe is left, and its surface begins at 10 - 0.5 = 9.5, beyond the
    // reach of 9.
    EXPECT_FALSE(cast(9, QueryTriggers::Ignore));
    // No step follows, so the ray must find the new position by itself. At 0.3 off the axis, a
    // radius of 0.5 gives a depth of sqrt(0.25 - 0.09) = 0.4, hence z = 199.6 and the normal
    // (-0.6, 0, -0.8).
    enemy.SetPosition({0.3f, 0, 200});
    const RaycastHit hit = cast(300, QueryTriggers::Ignore).value();
    EXPECT_EQ(hit.collider->Object().Name(), "Foe");
    EXPECT_NEAR(hit.point.z, 199.6f, 0.01f);
    EXPECT_LT(Distance(hit.normal, {-0.6f, 0, -0.8f}), 0.02f);
}

TEST_F(Colliders, FillAnOverlapBufferNearestFirst) {
    Put("Third", "Enemy", Body, {3, 0, 0});
    Put("First", "Enemy", Ball, {0, 0, 1});
    // About 5.5 from the origin, so outside the sphere of radius 4 but inside the box, whose
    // Vec3(4) is the half size.
    Put("Corner", "Enemy", Body, {3.9f, 0, 3.9f});
    Put("Second", "Enemy", Body, {-2, 0, 0});
    Put("Hero", "Player", Body);
    std::array<Collider*, 5> buffer{};
    EXPECT_THAT(Names(Physics::OverlapSphere(Zero, 4, Mask("Enemy"), buffer)), ElementsAre("First", "Second", "Third"));
    // Four colliders are within 9 but only two fit. The nearest must be kept, not the first
    // created, which is why Third is put first.
    EXPECT_THAT(Names(Physics::OverlapSphere(Zero, 9, Mask("Enemy"), std::span(buffer).first(2))),
                ElementsAre("First", "Second"));
    EXPECT_THAT(Names(Physics::OverlapBox(Zero, Vec3(4), Mask("Enemy"), buffer)),
                ElementsAre("First", "Second", "Third", "Corner"));
}

TEST_F(Colliders, TurnAndScaleWithTheirObjects) {
    Transform& floor = Put("Floor", "Ground", R"("MeshCollider": {"mesh": "primitives/quad"})").GetTransform();
    // Turned flat at height 1 and scaled by 10, the quad reaches 5 to each side: the ray at x = 4
    // hits and the one at x = 6 misses.
    floor.SetLocalPose({0, 1, 0}, Euler(90, 0, 0), Vec3(10));
    Transform& wall = Put("Wall", "Obstacle", Wall).GetTransform();
    // The scale makes the wall 12 by 4 by 2, and the turn lays its thickness along x and its width
    // along z. Its near face is then at 20 - 1 = 19, and z = 5.5 lies within the half width of 6.
    wall.SetLocalPose({20, 0, 0}, Euler(0, 90, 0), {3, 1, 100});
    EXPECT_NEAR(Physics::Raycast({4, 5, 3}, -Up, 9, LayerMask::All()).value().point.y, 1.0f, 0.01f);
    EXPECT_FALSE(Physics::Raycast({6, 5, 3}, -Up, 9, LayerMask::All()));
    EXPECT_NEAR(Physics::Raycast({0, 0, 5.5f}, Right, 30, LayerMask::All()).value().point.x, 19.0f, 0.01f);
}

} // namespace
} // namespace Engine
