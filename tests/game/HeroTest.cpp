/*
 * Drives the hero through movement, targeting, weapon changes, rides, damage and death on the home
 * island. The Hero fixture holds the running game and a reference to its hero, switches off weapon
 * damage and checks the log when a test ends. Tests steer him or call him directly, let frames
 * pass where an effect needs time, and compare at once where it must come with the call itself.
 * Many of them overlap two conditions, such as a boost during a ride or a weapon change while he
 * lies dead, because what he holds depends on both.
 */
#include "game_support/GameStage.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Rig.h"
#include "engine/content/Fields.h"
#include "engine/content/Template.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/character/AimRingBehavior.h"
#include "gameplay/character/BaseCharacterGraphics.h"
#include "gameplay/character/CharacterBehaviour.h"
#include "gameplay/character/CharacterMovement.h"
#include "gameplay/character/EnemyDetector.h"
#include "gameplay/character/HealthbarBehaviour.h"
#include "gameplay/enemies/BaseEnemyBehaviour.h"
#include "gameplay/weapons/BaseGunBehaviour.h"
#include "gameplay/weapons/WeaponData.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace Skyhaul {
namespace {

using Engine::Vec3;

Engine::Asset<WeaponData> Weapon(const std::string& name) {
    return Engine::LoadAsset<WeaponData>("tuning/weapons/" + name);
}

// Takes the first active hit text, so an earlier one must have faded before the next hit. Empty
// when there is none.
std::string HitText() {
    for (const auto& object : Engine::Scene::Current().Objects()) {
        if (object->IsActive() && object->Name().starts_with("PlayerHitText"))
            return object->GetComponent<Engine::Text>()->GetText();
    }
    return {};
}

/// On the home island, with weapons that do no harm.
class Hero : public testing::Test {
protected:
    Hero() { CharacterBehaviour::SetNoDamage(true); }
    // Runs before the game member is destroyed, so the log still exists.
    ~Hero() override { EXPECT_EQ(game.log.Problems(), ""); }

    /// An enemy of no zone, who therefore stands still.
    BaseEnemyBehaviour& Dummy(const Vec3& position) {
        const auto melee = Engine::LoadAsset<Engine::Template>("templates/enemies/melee");
        auto& enemy = *melee->Instantiate(position, Engine::NoRotation).GetComponent<BaseEnemyBehaviour>();
        enemy.Initialise(nullptr, 1);
        // Two frames, in which the hero's detector can notice the newcomer.
        game.Step(2);
        return enemy;
    }

    // Compares the detector's radius as well as the gun, since a change of weapon has to change
    // both.
    bool Holds(const std::string& name) const {
        return hero.Weapon()->Object().Name() == Weapon(name)->WeaponPrefab()->Name() &&
               hero.Detector().DetectorRadius() == Weapon(name)->AttackRadius();
    }

    /// Metres from the farther hand to its grip on the gun.
    float GripGap() const {
        const auto gap = [&](const std::string& hand) {
            // Pairs each hand with the holder on the gun that bears its name, so every gun checked
            // needs a LeftHandHolder and a RightHandHolder.
            return Engine::Distance(hero.GetTransform().Find(hand)->Position(),
                                    hero.Weapon()->GetTransform().Find(hand + "Holder")->Position());
        };
        return std::max(gap("LeftHand"), gap("RightHand"));
    }

    float AngleTo(const Vec3& direction) const { return Engine::Angle(hero.GetTransform().Forward(), direction); }

    template <class T>
    T& OnBar(std::string_view name) const {
        return *hero.HealthbarBehaviour().HealthBarTransform()->Find(name)->GetComponent<T>();
    }

    void AwaitRevival() {
        ASSERT_TRUE(game.RunUntil([&] { return hero.IsActive(); }, 5.0f));
    }

    // Must stay above the reference below: members are initialised in this order, and the hero
    // exists only once the game does.
    Testing::GameStage game;
    CharacterBehaviour& hero = game.Hero();
};

TEST_F(Hero, AnswersTheThumbAtOnceAndStopsDead) {
    int stops = 0;
    hero.Movement().OnMovementStopped.Add(&hero, [&] { ++stops; });
    game.Steer(-Engine::Forward);
    game.Step(2);
    EXPECT_LT(game.HeroPosition().z, 0.0f);
    game.Run(0.4f);
    EXPECT_NEAR(Engine::Length(hero.Movement().Velocity()), hero.Movement().MovementSettings().MoveSpeed, 0.1f);
    EXPECT_LT(AngleTo(-Engine::Forward), 5.0f);

    game.LetGo();
    game.Step();
    // Taken one frame after the release; from here he may not glide on by even a millimetre.
    const Vec3 rest = game.HeroPosition();
    // His body already rests, but the stop is announced a little later, so a thumb that comes
    // straight back causes no event.
    game.Step(2);
    EXPECT_TRUE(hero.Movement().IsMoving()) << "a short lift of the thumb is no stop";
    game.Run(0.3f);
    EXPECT_EQ(stops, 1);
    EXPECT_LT(Engine::Distance(game.HeroPosition(), rest), 0.001f);
}

TEST_F(Hero, StandsAtEaseWhenDisabledMidRun) {
    auto& animator = *hero.Graphics().GetComponent<Engine::Animator>();
    const Engine::Transform& weaponRoot = *hero.GetTransform().Find("WeaponRoot");
    const Vec3 restPosition = weaponRoot.LocalPosition();
    const Vec3 restAim = weaponRoot.LocalRotation() * Engine::Forward;
    // How far the weapon has turned and moved from its pose at rest, in degrees and metres.
    const auto leanAndDistance = [&] {
        return std::pair(Engine::Angle(weaponRoot.LocalRotation() * Engine::Forward, restAim),
                         Engine::Distance(weaponRoot.LocalPosition(), restPosition));
    };

    game.Steer(Engine::Forward);
    game.Run(0.5f);
    ASSERT_TRUE(animator.IsInState("Run"));
    // Makes sure that running does tilt the weapon, as otherwise its return to rest would prove
    // nothing.
    ASSERT_GT(leanAndDistance().first, 5.0f);
    // Disabled while the thumb is still down, so he cannot count on a release to end the run.
    hero.Disable();
    game.LetGo();
    game.Run(0.5f);
    EXPECT_TRUE(animator.IsInState("Idle"));
    EXPECT_LT(leanAndDistance().first, 0.1f);
    EXPECT_LT(leanAndDistance().second, 1e-4f);
    EXPECT_EQ(Engine::Length(hero.Movement().Velocity()), 0.0f);
}

TEST_F(Hero, StandsOrSlidesWhereHeCannotGoButNeverRunsOnTheSpot) {
    auto& animator = *hero.Graphics().GetComponent<Engine::Animator>();
    // On the first bridge, whose side stops him as any obstacle does: it ends the walkable ground.
    const Vec3 beside{0.0f, 0.0f, 13.5f};
    struct Push {
        Vec3 direction;
        bool slides;
    };
    // Straight at the side he has to stand; at a slant the forward part of the push should carry
    // him along it.
    for (const Push push :
         {Push{Engine::Right, false}, Push{Engine::Normalized(Engine::Right + Engine::Forward), true}}) {
        SCOPED_TRACE(push.slides ? "at a slant" : "head on");
        game.PlaceHero(beside);
        game.Steer(push.direction);
        // Leaves out the first half second, in which he comes up against the side and the
        // animation settles.
        game.Run(0.5f);
        int runningOnTheSpot = 0;
        int running = 0;
        float travelled = 0.0f;
        for (int frame = 0; frame < 60; ++frame) {
            const Vec3 before = game.HeroPosition();
            game.Step();
            const float step = Engine::Length(Engine::Flat(game.HeroPosition() - before));
            travelled += step;
            running += animator.GetBool("IsRunning");
            // Counts frames that show the run while he covers less than a centimetre. Two are
            // tolerated below.
            runningOnTheSpot += step < 0.01f && animator.GetBool("IsRunning");
        }
        EXPECT_LE(runningOnTheSpot, 2);
        EXPECT_EQ(travelled > 1.0f, push.slides) << travelled;
        EXPECT_TRUE(!push.slides || running > 55) << running << " frames of running";
        // IsMoving follows the thumb and not the ground covered, so it holds even when he is
        // stopped head on.
        EXPECT_TRUE(hero.Movement().IsMoving()) << "still pushing";
        game.LetGo();
        game.Run(0.5f);
    }
}

TEST_F(Hero, BacksAwayWithAClubButTurnsTailWithAGun) {
    Dummy({0.0f, 0.0f, 1.0f});
    // With the bat he keeps facing the enemy ahead while stepping back; with the pistol he turns
    // to where he walks, and faces the enemy again once he stops.
    for (const auto& [weapon, facing] : {std::pair("bat", Engine::Forward), std::pair("pistol", -Engine::Forward)}) {
        hero.SetGun(Weapon(weapon));
        game.PlaceHero(Engine::Zero);
        game.Steer(Engine::Forward * -0.6f);
        game.Run(0.5f);
        EXPECT_LT(AngleTo(facing), 10.0f) << weapon;
        game.LetGo();
        game.Run(0.6f);
        EXPECT_LT(AngleTo(Engine::Forward), 10.0f) << weapon;
    }
}

TEST_F(Hero, IsHeldToTheGroundAfterEveryActivation) {
    const auto& agent = *hero.GetComponent<Engine::NavMeshAgent>();
    hero.Disable();
    hero.Activate();
    game.Steer(-Engine::Forward);
    game.Run(5.0f);
    EXPECT_TRUE(agent.IsOnNavMesh());

    hero.Disable();
    // Far from any ground, where the agent has nothing to stand on until he is brought home.
    hero.SetPosition({200.0f, 30.0f, 0.0f});
    hero.TeleportToHome();
    EXPECT_TRUE(agent.IsEnabled());
}

TEST_F(Hero, TargetsTheClosestLiveEnemyButNobodyWhileRiding) {
    hero.SetGun(Weapon("pistol"));
    BaseEnemyBehaviour& far = Dummy({0.0f, 0.0f, 5.0f});
    BaseEnemyBehaviour& near = Dummy({0.0f, 0.0f, -3.0f});
    EXPECT_EQ(hero.ClosestEnemyBehaviour(), &near);
    // From here the far one is three metres away and the near one five, so the choice must swap.
    game.PlaceHero({0.0f, 0.0f, 2.0f});
    game.Run(1.1f);
    EXPECT_EQ(hero.ClosestEnemyBehaviour(), &far);
    far.TakeDamage(far.MaxHealth(), Engine::Zero, Engine::Forward, false, false);
    // Asked right after the kill, with no frame between: a dead enemy stops being the target at
    // once.
    EXPECT_EQ(hero.ClosestEnemyBehaviour(), &near);

    hero.GetOnTransport();
    const float ridingSpeed = hero.Movement().MovementSettings().MoveSpeed;
    // Switching him off and on during a ride must neither bring back the speed on foot nor let him
    // aim.
    hero.Disable();
    hero.Activate();
    game.Step(3);
    EXPECT_FALSE(hero.IsCloseEnemyFound());
    EXPECT_EQ(hero.Movement().MovementSettings().MoveSpeed, ridingSpeed);

    hero.GetOffTransport();
    game.Step(2);
    EXPECT_EQ(hero.ClosestEnemyBehaviour(), &near);
}

TEST_F(Hero, KeepsABoughtWeaponThroughRidesAndBoosts) {
    hero.SetGun(Weapon("bat"));
    hero.GetOnTransport();
    // During the ride he goes on holding the bat. The purchase and the boost are both remembered:
    // getting off shows the boost, and its end reveals the pistol.
    hero.SetGun(Weapon("pistol"));
    hero.SetTemporaryWeapon(Weapon("boost_tesla"));
    EXPECT_TRUE(Holds("bat"));
    hero.GetOffTransport();
    EXPECT_TRUE(Holds("boost_tesla"));
    hero.RestorePreviousWeapon();
    EXPECT_TRUE(Holds("pistol"));

    hero.SetTemporaryWeapon(Weapon("boost_tesla"));
    // A weapon bought during a boost waits beneath it.
    hero.SetGun(Weapon("sword"));
    EXPECT_TRUE(Holds("boost_tesla"));
    hero.RestorePreviousWeapon();
    EXPECT_TRUE(Holds("sword"));
    // The sword in his hands has no aim ring.
    EXPECT_FALSE(hero.AimRing().IsVisible());

    hero.GetOnTransport();
    hero.SetGun(Weapon("shotgun"));
    // Moved while riding, so a ring left where he got on would be five metres off. It is checked
    // without a frame to catch up.
    game.PlaceHero({0.0f, 0.0f, 5.0f});
    hero.GetOffTransport();
    EXPECT_EQ(hero.AimRing().GetTransform().Position(), game.HeroPosition());

    hero.GetOnTransport();
    hero.SetGun(Weapon("minigun"));
    // Going home ends the ride too, and must hand over the weapon bought on it.
    hero.TeleportToHome();
    game.Step(5);
    EXPECT_TRUE(Holds("minigun")) << "with its own reach";
}

TEST_F(Hero, KeepsHisHandsOnEveryGun) {
    constexpr float Fist = 0.1f;
    for (const char* gun : {"pistol", "shotgun", "minigun", "tesla_gun", "grenade_launcher"}) {
        hero.SetGun(Weapon(gun));
        game.PlaceHero(Engine::Zero);
        game.Run(0.4f);
        EXPECT_LT(GripGap(), Fist) << gun;
        game.Steer(-Engine::Forward);
        game.Run(0.5f);
        EXPECT_LT(GripGap(), Fist) << gun << ", running";
        game.LetGo();
    }

    const auto& rig = *hero.GetTransform().Find("Rig")->GetComponent<Engine::Rig>();
    // A reload must leave the hands fully bound to the gun, which the rig's weight of 1 stands
    // for.
    hero.Reload();
    game.Run(0.3f);
    EXPECT_EQ(rig.Weight(), 1.0f) << "in a new world";
    hero.GetOnTransport();
    game.Run(0.3f);
    hero.KillSelf();
    AwaitRevival();
    game.Run(0.3f);
    EXPECT_EQ(rig.Weight(), 1.0f) << "after dying on a ride";
}

TEST_F(Hero, GetsUpHoldingWhatABoostLeftHimWhileHeLay) {
    const auto& rig = *hero.GetTransform().Find("Rig")->GetComponent<Engine::Rig>();
    // The weapon changes while he lies dead in both rounds: first a boost arrives, then one runs
    // out. The bat needs no hands on a grip, so its weight is 0, and the boost weapon's is 1.
    for (const bool boostedInDeath : {true, false}) {
        hero.SetGun(Weapon("bat"));
        if (!boostedInDeath) hero.SetTemporaryWeapon(Weapon("boost_tesla"));
        game.Run(0.3f);
        hero.KillSelf();
        game.Run(0.1f);
        if (boostedInDeath) {
            hero.SetTemporaryWeapon(Weapon("boost_tesla"));
        } else {
            hero.RestorePreviousWeapon();
        }
        game.Run(0.3f);
        EXPECT_EQ(rig.Weight(), 0.0f) << "while he lies, whatever he is handed";
        EXPECT_FALSE(hero.AimRing().IsVisible()) << "while he lies, boosted in death: " << boostedInDeath;
        AwaitRevival();
        game.Run(0.3f);
        EXPECT_EQ(rig.Weight(), boostedInDeath ? 1.0f : 0.0f) << "boosted in death: " << boostedInDeath;
        EXPECT_TRUE(hero.AimRing().IsVisible()) << "on his feet again, boosted in death: " << boostedInDeath;
    }
}

TEST_F(Hero, ShowsHitsRoundedButLosesThemWhole) {
    // Halves go to the even number, so 2.5 shows 2 and 3.5 shows 4, and 0.4 is raised to 1. Health
    // still loses the exact amount.
    for (const auto& [damage, shown] : {std::pair(0.4f, "-1"), std::pair(2.5f, "-2"), std::pair(3.5f, "-4")}) {
        const float before = hero.CurrentHealth();
        hero.TakeDamage(damage);
        EXPECT_EQ(hero.CurrentHealth(), before - damage);
        EXPECT_EQ(HitText(), shown);
        game.Run(2.0f);
    }
}

TEST_F(Hero, HasABarThatDrainsAndArmourThatFillsIt) {
    hero.TakeDamage(hero.MaxHealth() / 2.0f);
    EXPECT_EQ(OnBar<Engine::Image>("HealthFill").FillAmount(), 0.5f);
    // The coloured fill drops at once while the mask behind it trails, catching up within 0.4
    // seconds.
    EXPECT_EQ(OnBar<Engine::Image>("MaskFill").FillAmount(), 1.0f);
    game.Run(0.4f);
    EXPECT_EQ(OnBar<Engine::Image>("MaskFill").FillAmount(), 0.5f);

    // The new boots replace the old ones: with 100 health of which 10 came from boots, 30 would
    // make 120.
    const int armoured = hero.Stats().MaxHealth() - hero.Stats().Armor().Boots() + 30;
    hero.SetArmor(ProtectionType::Boots, 30);
    EXPECT_TRUE(hero.FullHealth());
    EXPECT_EQ(OnBar<Engine::Text>("HealthText").GetText(), std::to_string(armoured));
}

TEST_F(Hero, DiesOnceOnFootAndOnlyTheRevivalWakesHim) {
    int deaths = 0;
    CharacterBehaviour::OnPlayerDeath.Add(&hero, [&] {
        ++deaths;
        // Listeners must already find him on foot, so the ride has to end before the death is
        // announced.
        EXPECT_FALSE(hero.IsOnTransport());
    });
    game.PlaceHero({0.0f, 0.0f, 5.0f});
    hero.GetOnTransport();
    hero.TakeDamage(hero.MaxHealth());
    // Neither another hit nor an ordinary activation may reach a dead hero: no second death, and
    // no waking before the revival.
    hero.TakeDamage(1.0f);
    hero.Activate(false);
    EXPECT_FALSE(hero.IsActive());
    EXPECT_EQ(deaths, 1);

    AwaitRevival();
    EXPECT_TRUE(hero.FullHealth());
    EXPECT_LT(Engine::Length(game.HeroPosition()), 0.01f);
    EXPECT_TRUE(game.WalkTo({0.0f, 0.0f, 3.0f}));
}

TEST_F(Hero, HasAnAimRingOfWholeSegments) {
    const auto corners = [&](float stripe, float gap) {
        Engine::SceneObject& ring = game.SpawnJson(
            fmt::format(R"({{"components": {{"MeshFilter": {{}}, "MeshRenderer": {{}}, "AimRingBehavior": {{
            "width": 0.1, "detalisation": 60, "stripeLength": {}, "gapLength": {},
            "meshFilter": ".", "meshRenderer": "."}}}}}})",
                        stripe, gap));
        ring.GetComponent<AimRingBehavior>()->SetRadius(3.0f);
        return ring.GetComponent<Engine::MeshFilter>()->SharedMesh()->Data().positions.size();
    };
    // At radius 3 the circle is about 18.85 metres, so each of 60 segments is 0.314. A stripe of
    // 1.0 takes three whole segments and a gap of 0.5 takes one: 60 / 4 = 15 stripes, with 3
    // segments of 6 corners in each.
    EXPECT_EQ(corners(1.0f, 0.5f), 15u * 18u);
    EXPECT_EQ(corners(0.1f, 0.5f), 0u);
    // Stripe and gap both come to no segment at all, which leaves a period of zero. The ring must
    // then be empty instead of dividing by it or looping without end.
    EXPECT_EQ(corners(0.1f, 0.1f), 0u);
}

} // namespace
} // namespace Skyhaul
