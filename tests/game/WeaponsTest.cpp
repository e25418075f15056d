/*
 * Lets the hero fight practice dummies with each kind of weapon and checks when he attacks, whom
 * he hurts and what becomes of the bullets. Most tests arm him, place dummies at offsets from his
 * stand and run the game until a wound appears or the time is up. The bolt tests do without a gun
 * and take a bullet from the fixture's own pool. After every test the log must be free of
 * problems.
 */
#include "engine/content/Template.h"
#include "game/PracticeRange.h"
#include "gameplay/character/CharacterMovement.h"
#include "gameplay/weapons/BaseGunBehaviour.h"
#include "gameplay/weapons/bullets/BulletPool.h"
#include "gameplay/weapons/bullets/TeslaBulletBehaviour.h"

#include <gmock/gmock.h>

namespace {

using namespace Skyhaul;
using Engine::Vec3;

class Weapons : public testing::Test, public Testing::PracticeRange {
protected:
    using PracticeRange::Run;

    void TearDown() override { EXPECT_THAT(log.Problems(), testing::IsEmpty()); }

    // Scans the whole scene, so bullets count whoever fired them. Normally only active ones are
    // returned; with `pooledToo` the inactive ones waiting in a pool are included.
    static std::vector<BaseBulletBehaviour*> Bullets(bool pooledToo = false) {
        std::vector<BaseBulletBehaviour*> found;
        for (const auto& object : Engine::Scene::Current().Objects()) {
            auto* bullet = object->GetComponent<BaseBulletBehaviour>();
            if (bullet && (pooledToo || object->IsActive())) found.push_back(bullet);
        }
        return found;
    }

    /// A bolt of 100 damage from the stand, with no gun behind it.
    TeslaBulletBehaviour& LooseBolt(BaseEnemyBehaviour& target, int hitGoal) {
        bolts.Create(Engine::LoadAsset<Engine::Template>("templates/bullets/tesla"), 1);
        // The pool must have been filled before a bolt can be taken. Casting to a reference throws
        // if the template does not carry a tesla bullet, so a wrong asset ends the test here.
        auto& bolt = dynamic_cast<TeslaBulletBehaviour&>(bolts.Take(Stand, Stand + Engine::Up, Engine::NoRotation));
        bolt.Initialise(100.0f, 20.0f, &target, hitGoal, 0.2f, false, 1.0f, false, true);
        return bolt;
    }

    BulletPool bolts;
};

TEST_F(Weapons, EachKillsFromPointBlankToTheEndOfItsReach) {
    for (const char* weapon : {"bat", "sword", "axe", "hammer", "pistol", "shotgun", "minigun", "tesla_gun",
                               "grenade_launcher", "boost_tesla"}) {
        const float reach = Arm(weapon).AttackRadius();
        // The last spot moves with the weapon and stays just inside its reach: for a reach of 5 it
        // is (0.5, 4.8), about 4.83 away.
        for (const Vec3 spot : {Vec3(0.0f, 0.0f, 0.7f), Vec3(-1.2f, 0.0f, 0.0f), Vec3(0.5f, 0.0f, reach - 0.2f)}) {
            BaseEnemyBehaviour& enemy = Dummy(spot.x, spot.z, 100);
            ASSERT_TRUE(RunUntil([&] { return enemy.IsDead(); }, 8.0f)) << weapon << " at " << Engine::Length(spot);
            Run(0.5f);
        }
    }
}

TEST_F(Weapons, APointBlankHitComesFromTheHerosSide) {
    Arm("minigun");
    const BaseEnemyBehaviour& enemy = Dummy(0.0f, 0.9f);
    ASSERT_TRUE(RunUntilHurt(enemy));
    // The bullet that hit may already be inactive, so pooled ones are searched too. A smaller z
    // than the enemy's means it is still on the hero's side.
    EXPECT_LT(Bullets(true).front()->GetTransform().Position().z, enemy.GetTransform().Position().z);
}

TEST_F(Weapons, AGunWaitsForTheHeroToStandAndForAClearView) {
    Arm("pistol");
    Steer({0.0f, 0.0f, 0.3f});
    Run(0.2f);
    const BaseEnemyBehaviour& enemy = Dummy(0.0f, 7.0f);
    const auto fired = [] { return !Bullets().empty(); };
    // The causes are tested one at a time: first he moves with a clear view, then he stands behind
    // a wall, and only when both hindrances are gone may he hit.
    EXPECT_FALSE(RunUntil(fired, 0.5f));

    auto& wall = SpawnJson(R"({"layer": "Obstacle", "position": [0, 1, 8.5],
                               "components": {"BoxCollider": {"size": [4, 2, 0.5]}}})");
    LetGo();
    EXPECT_FALSE(RunUntil(fired, 1.0f));

    wall.Destroy();
    EXPECT_TRUE(RunUntilHurt(enemy));
}

TEST_F(Weapons, ASwingOnTheMoveStrikesAllWithinReachAndNobodyElse) {
    const float reach = Arm("bat").AttackRadius();
    Steer({0.0f, 0.0f, 0.3f});
    Run(0.1f);
    const auto &left = Dummy(-1.3f, 0.5f), &right = Dummy(1.3f, 0.5f), &distant = Dummy(0.0f, reach + 3.0f);
    // Only the left dummy is waited for. The right one must be wounded by that same moment, which
    // shows that one swing strikes both.
    ASSERT_TRUE(RunUntilHurt(left));
    EXPECT_TRUE(Hero().Movement().IsMoving());
    EXPECT_GT(Wounds(right), 0.0f);
    EXPECT_EQ(Wounds(distant), 0.0f);
}

TEST_F(Weapons, TakingUpAGunAgainFollowsThePowerAndLeavesNoBulletsBehind) {
    Hero().SetWeaponPower(0);
    const WeaponData& pistol = Arm("pistol");
    const int weakest = Hero().Weapon()->Damage().firstValue;
    const std::size_t pooled = Bullets(true).size();

    Hero().SetWeaponPower(10);
    Arm("pistol");
    Step();
    // Damage grows in a straight line with power: a scaling factor of 0.1 would double it at power
    // 10. The tolerance of 1 leaves room for rounding to whole numbers.
    EXPECT_NEAR(Hero().Weapon()->Damage().firstValue, weakest * (1 + 10 * pistol.PowerScalingFactor()), 1);
    EXPECT_EQ(Bullets(true).size(), pooled);

    Arm("bat");
    Step();
    // The bat needs no bullets, so the pistol's pool has to disappear along with the pistol.
    EXPECT_LT(Bullets(true).size(), pooled);
}

TEST_F(Weapons, AStepCostsTheTeslaGunItsCharge) {
    Arm("tesla_gun");
    const BaseEnemyBehaviour& enemy = Dummy(0.0f, 7.0f);
    // Four rounds give 1.2 seconds of standing in total, but never more than 0.3 at a stretch. If
    // the charge outlived a step, the enemy would be hurt by the end.
    for (int attempt = 0; attempt < 4; ++attempt) {
        Run(0.3f);
        Steer({0.0f, 0.0f, 0.3f});
        Run(0.1f);
        LetGo();
    }
    EXPECT_EQ(Wounds(enemy), 0.0f);
    EXPECT_TRUE(RunUntilHurt(enemy));
}

TEST_F(Weapons, ABoltLeapsToAndFroWithLessDamageAfterTheFirstHit) {
    auto &first = Dummy(0.0f, 5.0f), &second = Dummy(0.5f, 8.0f);
    const auto& bolt = LooseBolt(first, 3);
    Run(1.0f);
    // Three hits go first, second, first. The opening hit does the full 100 and each leap 30, so
    // the first dummy takes 100 + 30 and the second 30.
    EXPECT_NEAR(Wounds(first), 130.0f, 0.1f);
    EXPECT_NEAR(Wounds(second), 30.0f, 0.1f);
    EXPECT_FALSE(bolt.Object().IsActive());
}

TEST_F(Weapons, ABoltThatMissesItsNextTargetStillEnds) {
    auto &first = Dummy(0.0f, 5.0f), &second = Dummy(0.0f, 9.0f);
    auto& bolt = LooseBolt(first, 3);
    ASSERT_TRUE(RunUntilHurt(first));
    // The next target vanishes after the first hit and the bolt is turned to the sky, so no hit
    // can end it. It is still flying after 0.5 seconds and must be gone after 1.1.
    second.Object().SetActive(false);
    bolt.GetTransform().LookAt(bolt.GetTransform().Position() + Engine::Up); // Nothing is in the way there.
    Run(0.5f);
    EXPECT_TRUE(bolt.Object().IsActive());
    Run(0.6f);
    EXPECT_FALSE(bolt.Object().IsActive());
}

TEST_F(Weapons, AGrenadeHurtsFiveOfACrowd) {
    Arm("grenade_launcher");
    std::vector<const BaseEnemyBehaviour*> crowd;
    crowd.reserve(7);
    // Seven dummies stand in a row only 0.6 long, from 6.0 to 6.6, so more of them are close
    // together than one grenade may hurt.
    for (int index = 0; index < 7; ++index) crowd.push_back(&Dummy(0.0f, 6.0f + 0.1f * static_cast<float>(index)));
    ASSERT_TRUE(RunUntilHurt(*crowd.front()));
    EXPECT_EQ(std::ranges::count_if(crowd, [](const auto* enemy) { return Wounds(*enemy) > 0.0f; }), 5);
}

TEST_F(Weapons, AGrenadeThatWasCalledBackNeverBursts) {
    const float cooldown = Arm("grenade_launcher").AttackCooldown();
    const BaseEnemyBehaviour& enemy = Dummy(0.0f, 6.0f);
    ASSERT_TRUE(RunUntil([] { return !Bullets().empty(); }, 2.0f));
    Hero().Weapon()->Reload();
    // The watch lasts just one cooldown, because a new grenade fired after that could rightly hurt
    // the enemy.
    EXPECT_FALSE(RunUntilHurt(enemy, cooldown));
}

} // namespace
