/*
 * Runs the game on a stage and checks that labels which could cover one another stay apart on the
 * screen. OnScreen turns a world text or a canvas widget into one kind of pixel rectangle, so that
 * Overlap can compare the two directly. The rectangles are snapshots, so each test first lets the
 * game run and measures afterwards. The first test covers the countdown's lift out of the way and
 * its return to rest, the second the stacking of hit numbers.
 */
#include "game/ZoneStage.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/WorldText.h"
#include "gameplay/character/CharacterMovement.h"
#include "gameplay/character/HealthbarBehaviour.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <limits>

namespace Skyhaul {
namespace {

using Engine::Rect;
using Engine::Vec2;
using Testing::ZoneStage;

/// Pixels that a text's letters, or a widget on the screen, cover.
Rect OnScreen(Engine::SceneObject& object) {
    // An object without a Text must have a RectTransform, because the fallback dereferences it
    // unchecked.
    auto* text = object.GetComponent<Engine::Text>();
    const Rect local = text ? text->InkRect() : object.GetComponent<Engine::RectTransform>()->LocalRect();
    // The cast of a null text gives null, so a plain widget keeps the scale of 1.
    const float scale = dynamic_cast<Engine::WorldText*>(text) ? Engine::WorldText::MetresPerUnit : 1.0f;
    const auto* canvas = object.GetComponentInParents<Engine::Canvas>();
    const bool inWorld = !canvas || canvas->Space() == Engine::CanvasSpace::World;
    // The bounds start inside out, so that the first corner replaces both.
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high(std::numeric_limits<float>::lowest());
    // All four corners are projected, since under rotation or perspective any of them can become
    // the outermost.
    for (const Vec2 corner :
         {local.position, local.Max(), Vec2(local.position.x, local.Max().y), Vec2(local.Max().x, local.position.y)}) {
        const Engine::Vec3 point = object.GetTransform().TransformPoint({corner * scale, 0.0f});
        const Vec2 pixel = inWorld ? Vec2(Engine::Camera::Main()->WorldToScreenPoint(point))
                                   : Vec2(point) * Engine::Canvas::PixelsPerUnit();
        low = glm::min(low, pixel);
        high = glm::max(high, pixel);
    }
    return {low, high - low};
}

bool Overlap(const Rect& one, const Rect& other) {
    // The comparisons are strict, so rectangles that merely touch do not overlap: spans 0 to 10
    // and 10 to 20 fail at 10 < 10.
    return glm::all(glm::lessThan(one.position, other.Max())) && glm::all(glm::lessThan(other.position, one.Max()));
}

Engine::SceneObject& HealthNumber() {
    return ZoneStage::Hero().HealthbarBehaviour().HealthBarTransform()->Find("HealthText")->Object();
}

/// The hero walks up a cleared zone past its countdown: wherever he stands, the countdown keeps clear of his health
/// number and of the resting joystick.
TEST(Labels, TheCountdownKeepsClearOfTheHerosHealthAndOfTheJoystick) {
    ZoneStage game;
    game.Clear(0);
    Engine::SceneObject& countdown = game.Find("Zone0/Countdown/Label");
    Engine::SceneObject& joystick = game.Find("Joystick/Base");
    const Engine::Vec3 middle = game.Find("Zone0/Countdown").GetTransform().Position();
    int lifted = 0;
    // Steps of a half are exact in a float, so the loop ends on 4.0 itself, after 33 stands.
    for (float beyond = -12.0f; beyond <= 4.0f; beyond += 0.5f) {
        game.PlaceHero(middle + Engine::Forward * beyond);
        game.Run(0.5f);
        const Rect shown = OnScreen(countdown);
        EXPECT_FALSE(Overlap(shown, OnScreen(HealthNumber()))) << beyond << " m beyond it";
        EXPECT_FALSE(Overlap(shown, OnScreen(joystick))) << beyond << " m beyond it";
        // Counts the stands at which the countdown left its resting place; without one, the checks
        // above would prove nothing about the lift.
        lifted += countdown.GetTransform().LocalPosition() != Engine::Zero;
    }
    EXPECT_GT(lifted, 0) << "it never stood in the way";

    game.PlaceHero(middle + Engine::Forward * 4.0f);
    game.Run(0.5f);
    ASSERT_NE(countdown.GetTransform().LocalPosition(), Engine::Zero) << "the joystick is not in its way";
    countdown.SetActive(false);
    EXPECT_EQ(countdown.GetTransform().LocalPosition(), Engine::Zero) << "a hidden countdown keeps its lift";
    countdown.SetActive(true);
    // The hero still stands where the joystick forces a lift, so the return to zero below is owed
    // to the disabled controls alone.
    game.Step();
    game.Hero().Movement().DisableControls(); // As while a vendor's panel is open: the joystick is gone.
    game.Step();
    EXPECT_EQ(countdown.GetTransform().LocalPosition(), Engine::Zero);
}

/// Hits in quick succession stack up above the hero's bar instead of piling onto it and onto one another.
TEST(Labels, HitNumbersStackAboveTheBar) {
    ZoneStage game;
    for (int hit = 0; hit < 4; ++hit) {
        game.Hero().TakeDamage(1.0f);
        game.Step(2);
    }
    std::vector<Rect> shown{OnScreen(HealthNumber())};
    for (const auto& object : Engine::Scene::Current().Objects()) {
        if (object->IsActive() && object->Name().starts_with("PlayerHitText")) shown.push_back(OnScreen(*object));
    }
    // The health number and four hits; a missing hit number would otherwise shrink the comparison
    // unnoticed.
    ASSERT_EQ(shown.size(), 5u);
    // Starting the inner index one further on compares each pair once, 10 pairs for five labels,
    // and no label with itself.
    for (std::size_t one = 0; one < shown.size(); ++one) {
        for (std::size_t other = one + 1; other < shown.size(); ++other)
            EXPECT_FALSE(Overlap(shown[one], shown[other])) << one << " and " << other;
    }
}

} // namespace
} // namespace Skyhaul
