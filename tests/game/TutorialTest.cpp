/*
 * Lets a simulated player go through the tutorial in both modes, also with restarts and a death on
 * the way, and checks that it never gets stuck. NewPlayer owns the game and makes one small
 * decision after another until a condition holds, guided only by the hand, the line and what lies
 * nearest. Progress is read from Training as a mask of finished steps. Footprint, Ink and Overlap
 * measure on the canvas whether the hand covers the text of the button it points at.
 */
#include "game_support/GameStage.h"

#include "engine/core/PerRun.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/text/Font.h"
#include "gameplay/character/CharacterBehaviour.h"
#include "gameplay/character/CharacterInteraction.h"
#include "gameplay/character/CharacterMovement.h"
#include "gameplay/character/MoneyInventory.h"
#include "gameplay/enemies/BaseEnemyBehaviour.h"
#include "gameplay/zones/MoneyPack.h"
#include "gameplay/zones/Zone.h"
#include "gameplay/zones/ZoneManager.h"
#include "progression/tutorial/HandAnimated.h"
#include "progression/tutorial/PathVisualizer.h"
#include "progression/tutorial/Training.h"
#include "shell/levels/LevelController.h"
#include "shell/startup/GameController.h"

#include <gmock/gmock.h>
#include <limits>
#include <set>

namespace Skyhaul {
namespace {

using Testing::GameStage;
using enum TrainingType;

bool IsDone(TrainingType step) {
    return Training::Instance()->IsTrainingComplete(step);
}

// Packs the finished steps into bits by their enum value: steps 0 and 2 give 5. The loop stops at
// LOOT_BOX_OPENING, so a step with a higher value would be left out.
int StepsDone() {
    int mask = 0;
    for (int bit = 0; bit <= static_cast<int>(LOOT_BOX_OPENING); ++bit)
        mask |= IsDone(static_cast<TrainingType>(bit)) << bit;
    return mask;
}

// Null when the line leads nowhere, which callers test for.
const Engine::Transform* LineTarget() {
    return GameStage::Hero().Movement().Visualizer().Target();
}

/// Where a widget lies on the canvas, as far as its corners reach.
Engine::Rect Footprint(const Engine::Transform& transform, const Engine::Rect& local) {
    // The bounds start inside out so that the first corner replaces both. It takes lowest(), since
    // min() of a float is the smallest positive number. All four corners are placed because a
    // turned widget may reach furthest with any of them: a 2 by 2 square about the origin, turned
    // by 45 degrees, reaches 1.41 each way.
    Engine::Vec2 low(std::numeric_limits<float>::max());
    Engine::Vec2 high(std::numeric_limits<float>::lowest());
    for (const Engine::Vec2 corner : {local.position, local.Max(), Engine::Vec2(local.position.x, local.Max().y),
                                      Engine::Vec2(local.Max().x, local.position.y)}) {
        const Engine::Vec2 placed(transform.TransformPoint({corner, 0.0f}));
        low = glm::min(low, placed);
        high = glm::max(high, placed);
    }
    return {low, high - low};
}

/// From the foot of its letters to the top of their capitals, across them all.
Engine::Rect Ink(Engine::Text& text) {
    const Engine::TextLayout& layout = text.Layout();
    auto& font = Engine::PerRun<Engine::Font>();
    Engine::Vec2 low(std::numeric_limits<float>::max());
    Engine::Vec2 high(std::numeric_limits<float>::lowest());
    // Advances and the capital height are in units of the font size, so they are scaled by it,
    // while the pen is already in the layout's units. Without glyphs the bounds would stay inside
    // out, so callers must pass text that is not empty.
    for (const auto& [character, pen] : layout.Glyphs()) {
        low = glm::min(low, pen);
        high = glm::max(high, pen + Engine::Vec2(font.Advance(character), Engine::Font::CapHeight) * layout.FontSize());
    }
    const Engine::Vec2 origin = text.GetRectTransform().LocalRect().position;
    return Footprint(text.GetTransform(), {origin + low, high - low});
}

// The comparison is strict on both axes, so rectangles that merely share an edge do not overlap: 0
// to 10 and 10 to 20 are apart.
bool Overlap(const Engine::Rect& one, const Engine::Rect& other) {
    return glm::all(glm::lessThan(one.position, other.Max())) && glm::all(glm::lessThan(other.position, one.Max()));
}

/// Reads nothing: taps under the hand or else closes popups, walks along the line or else after enemies and money.
class NewPlayer {
public:
    explicit NewPlayer(bool secondVersion) : game({.secondVersion = secondVersion, .tutorial = 0}) {}

    bool PlayUntil(const std::function<bool()>& done) {
        // Counted in decisions: 43200 frames at 3 frames each are 14400, or 12 minutes of play at
        // 60 frames a second. The frames spent in WatchTheTap come on top.
        constexpr int Patience = 12 * 60 * 60 / FramesPerDecision;
        for (int decision = 0; decision < Patience && !done(); ++decision) Act();
        game.LetGo();
        // Asked once more because the last decision may be the one that met the condition.
        return done();
    }

    void ExpectToFinish() {
        EXPECT_TRUE(PlayUntil([] { return IsDone(VEHICLE_USE); })) << "Stuck with the steps " << StepsDone();
        // Reaching VEHICLE_USE is not enough, as a step before it could have been skipped; the
        // whole mask must match. The first mode has only the steps before DROP_CHANCE_BOOST.
        EXPECT_EQ(StepsDone(),
                  GameController::SecondVersion() ? Testing::TutorialDone : Testing::TutorialBefore(DROP_CHANCE_BOOST));
        EXPECT_EQ(game.log.Problems(), "");
    }

    GameStage game;
    /// The buttons whose text the hand covered at some moment of its tap.
    std::set<std::string> covered;

private:
    static constexpr int FramesPerDecision = 3;

    // One decision, then a few frames to let it work. Buttons come first, then the line's target,
    // and loot only when there is no line.
    void Act() {
        if (const Engine::Button* button = ButtonToTap()) {
            game.LetGo();
            // The insertion succeeds only the first time, so each button is watched once. The hand
            // is tested before it, so a button tapped without a hand is not marked as watched.
            if (const auto* hand = Engine::Scene::Find<HandAnimated>(); hand && watched.insert(button).second)
                WatchTheTap(*hand, button->Object());
            game.Tap(button->ScreenPoint());
        } else if (const Engine::Transform* goal = LineTarget() ? LineTarget() : NearestLoot(); goal && !IsAtGrips()) {
            if (game.SteerTowards(goal->Position()) < 0.3f) game.LetGo();
        } else {
            // Reached when there is no goal or an enemy is close, so the hero stands and fights
            // instead of walking on.
            game.LetGo();
        }
        game.Step(FramesPerDecision);
    }

    /// Two whole taps of the hand over the button, seen frame by frame.
    void WatchTheTap(const HandAnimated& hand, Engine::SceneObject& button) {
        auto& image = hand.GetTransform().Find("Hand")->Object().GetComponent<Engine::Image>()->GetRectTransform();
        // The game steps in the loop's header, after the measuring, so every frame of the hand's
        // movement is looked at.
        for (int frame = 0; frame < 75; ++frame, game.Step()) {
            for (Engine::Text* text : button.GetComponentsInChildren<Engine::Text>()) {
                // Empty texts are skipped before Ink is asked, since it needs at least one glyph.
                if (!text->GetText().empty() && Overlap(Footprint(image.GetTransform(), image.LocalRect()), Ink(*text)))
                    covered.insert(std::string(button.Name()) + ": " + text->GetText());
            }
        }
    }

    // The pointers serve only as identities and are never followed, so a button that has since
    // been destroyed does no harm here.
    std::set<const Engine::Button*> watched;

    // The hand hangs on the button it points at, so its parent is tried first, then the two ways
    // out of a popup. One that cannot be reached gives way to the next.
    static const Engine::Button* ButtonToTap() {
        const auto* hand = Engine::Scene::Find<HandAnimated>();
        for (Engine::SceneObject* object : {hand ? &hand->GetTransform().Parent()->Object() : nullptr,
                                            GameStage::TryFind("NotMuchButton"), GameStage::TryFind("CloseButton")}) {
            const auto* button = object ? object->GetComponent<Engine::Button>() : nullptr;
            if (button && button->IsReachable()) return button;
        }
        return nullptr;
    }

    static bool IsAtGrips() {
        const BaseEnemyBehaviour* enemy = GameStage::Hero().ClosestEnemyBehaviour();
        return enemy && Engine::Distance(enemy->GetTransform().Position(), GameStage::HeroPosition()) < 2.5f;
    }

    static const Engine::Transform* NearestLoot() {
        std::vector<const Engine::Transform*> places;
        // Zone 1 counts only after the hostage is rescued; until then the player keeps to what is
        // in zone 0.
        for (int number = 0; number <= (IsDone(RESCUE_HOSTAGE) ? 1 : 0); ++number) {
            const Zone& zone = *LevelController::ZoneManager()->FindZoneByNumber(number);
            for (const auto* pack : zone.GetAllUnlockMoneyPacks()) places.push_back(&pack->GetTransform());
            for (const auto* enemy : zone.GetAllAliveEnemies()) places.push_back(&enemy->GetTransform());
        }
        const auto distance = [](const auto* place) {
            return Engine::Distance(place->Position(), GameStage::HeroPosition());
        };
        // The minimum of an empty range is undefined, hence the check. Distance is measured
        // straight, not along a path.
        return places.empty() ? nullptr : std::ranges::min(places, {}, distance);
    }
};

class Tutorial : public testing::TestWithParam<bool> {
protected:
    NewPlayer player{GetParam()};
};

TEST_P(Tutorial, LeadsANewPlayerToItsEnd) {
    EXPECT_TRUE(GameStage::TryFind("SwipeHint"));
    player.ExpectToFinish();
    EXPECT_FALSE(LineTarget());
    EXPECT_THAT(player.covered, testing::IsEmpty()) << "The hand hides what it points at";
}

TEST_P(Tutorial, EndsAlsoWithARestartAfterEachStep) {
    for (int seen = 0;
         !IsDone(VEHICLE_USE);) { // A step that is replayed is not news, or the first haul would never end.
        // Stops at the first bit not seen before: with 3 seen and 7 done, 7 & ~3 leaves 4.
        ASSERT_TRUE(player.PlayUntil([&] { return (StepsDone() & ~seen) != 0; }))
            << "Stuck with the steps " << StepsDone();
        seen |= StepsDone();
        player.game.Restart();
    }
    // The loop ends only when VEHICLE_USE is still done after a restart, so this plays no further
    // and checks the final mask and the log.
    player.ExpectToFinish();
}

TEST_P(Tutorial, EndsAlsoAfterDyingWithTheFirstHaul) {
    ASSERT_TRUE(player.PlayUntil([] { return IsDone(CLEAR_FIRST_ZONE); }));
    // Damage of the full health kills whatever health is left.
    GameStage::Hero().TakeDamage(GameStage::Hero().MaxHealth());
    player.game.Run(3.0f);
    // Makes sure that the haul was really lost; otherwise the rest would not test how the tutorial
    // recovers from it.
    ASSERT_EQ(GameStage::Hero().Interaction().MoneyInventory().CurrentMoneySlots(), 0);
    player.ExpectToFinish();
}

INSTANTIATE_TEST_SUITE_P(BothModes, Tutorial, testing::Bool(),
                         [](const auto& mode) { return mode.param ? "Second" : "First"; });

TEST(Guide, ArmsItsStepAgainInTheNextWorld) {
    GameStage game({.tutorial = Testing::TutorialBefore(RESCUE_HOSTAGE)});
    GameController::Instance()->LoadNextLevel();
    EXPECT_FALSE(LineTarget());
    game.Run(1.0f);
    // The zone is looked up after the change of world, so the address compared is that of the new
    // world's zone, not of the one left behind.
    EXPECT_EQ(LineTarget(), &LevelController::ZoneManager()->FindZoneByNumber(1)->Middle());
    EXPECT_EQ(game.log.Problems(), "");
}

} // namespace
} // namespace Skyhaul
