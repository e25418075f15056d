/*
 * Checks the framework's shared services on the stage that the fixture builds: object pools, the
 * global tick, screen settings, sounds, particles and floating texts. Pools and Services are two
 * names for the same fixture, so every test under them starts with the services object spawned and
 * its Initialiser run once. Many tests compare pointers, since the point is whether a copy or
 * source is used again or a new one is made. The test of the damage text needs no stage and uses
 * no fixture.
 */
#include "FrameworkFixture.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/Fields.h"
#include "engine/content/Template.h"
#include "engine/platform/Application.h"
#include "engine/render/effects/ParticleSystem.h"
#include "framework/audio/AudioController.h"
#include "framework/effects/FloatingTextBehaviour.h"
#include "framework/effects/FloatingTextController.h"
#include "framework/effects/ParticlesController.h"
#include "framework/pools/PoolManager.h"
#include "framework/tween/Tween.h"

namespace Orvelle {
namespace {

using Engine::Ref;
using Engine::SceneObject;
using testing::ElementsAre;
using Pools = FrameworkFixture;
using Services = FrameworkFixture;

// Provides a file that holds only a name and loads it. Pools name their copies after the template,
// which lets the tests tell by name where a copy came from.
Engine::Asset<Engine::Template> TemplateNamed(const std::string& name) {
    Engine::ContentFiles::Provide(name + ".json", R"({"name": ")" + name + R"("})");
    return Engine::LoadAsset<Engine::Template>(name);
}

TEST_F(Pools, ReuseBeforeTheyGrowAndTakeTheirCopiesWithThem) {
    auto pool = std::make_unique<Pool>(PoolSettings(TemplateNamed("Bullet"), 2, true));
    const Ref<SceneObject> first = pool->GetPooledObject();
    const Ref<SceneObject> second = pool->GetPooledObject();
    // Both copies are in use, so a third is made beyond the size of 2; the "e" in its name marks
    // such an extra one.
    EXPECT_THAT(pool->GetPooledObject()->Name(), testing::StartsWith("Bullet e"));
    // Switching a copy off is all it takes to give it back.
    second->SetActive(false);
    EXPECT_EQ(pool->GetPooledObject(), second);

    // A destroyed copy leaves a gap that is filled by a new one with a plain number, not by a
    // further extra.
    first->DestroyNow();
    EXPECT_THAT(pool->GetPooledObject()->Name(), testing::MatchesRegex("Bullet [0-9]+"));
    // The step lets the destruction take effect before the reference is expected to be empty.
    pool.reset();
    stage.Step();
    EXPECT_FALSE(second);
}

TEST_F(Pools, GiveNothingWithoutATemplateOrRoom) {
    EXPECT_EQ(Pool(PoolSettings("Empty", PoolSettings::Prefab(), 3, true)).GetPooledObject(), nullptr);
    EXPECT_EQ(stage.log.Count("no attached prefab at pool: \"Empty\""), 1);
    // One copy and no growth: the first fetch takes it, and the second, through the pool found by
    // name, gets null.
    Pool* fixed = PoolManager::AddPool(PoolSettings(TemplateNamed("Wad"), 1, false));
    EXPECT_NE(fixed->GetPooledObject(), nullptr);
    EXPECT_EQ(PoolManager::GetPoolByName("Wad")->GetPooledObject(), nullptr);
    // A name that is already taken gives back the existing pool, whatever size the new settings
    // ask for.
    EXPECT_EQ(PoolManager::AddPool(PoolSettings(TemplateNamed("Wad"), 5, true)), fixed);
}

TEST_F(Pools, PrepareOnlyWhatTheFetchAsksFor) {
    Pool pool(PoolSettings(TemplateNamed("Shell"), 1, true));
    Engine::Transform& rack = NewTransform();
    rack.SetPosition({0, 10, 0});
    // The local position counts from the parent: (1, 0, 0) under a rack at height 10 gives (1, 10,
    // 0) in the world.
    SceneObject* shell = pool.GetPooledObject(PooledObjectSettings()
                                                  .SetParrent(&rack)
                                                  .SetLocalPosition({1, 0, 0})
                                                  .SetEulerRotation({0, 90, 0})
                                                  .SetLocalRotation(Engine::NoRotation)
                                                  .SetLocalScale(2.0f));
    EXPECT_EQ(shell->GetTransform().Position(), Engine::Vec3(1, 10, 0));
    EXPECT_EQ(shell->GetTransform().LocalRotation(), Engine::NoRotation); // Applied after the world angles.
    EXPECT_EQ(shell->GetTransform().LocalScale(), Engine::Vec3(2));

    shell->SetActive(false);
    shell->GetTransform().SetLocalPosition({5, 0, 0});
    // With false the copy is handed out still inactive, and as no settings are given it keeps the
    // position it was left with.
    EXPECT_EQ(pool.GetPooledObject(false), shell);
    EXPECT_EQ(shell->GetTransform().LocalPosition(), Engine::Vec3(5, 0, 0));
    EXPECT_FALSE(shell->IsActive());
}

TEST_F(Pools, ShareOutWeightsAndNeverDrawTheUpperBound) {
    // The first weight is locked at 30, so the other three share 70: 23 each, and the 1 left over
    // goes to the first of them, which makes 24. The sum is 100 again.
    PoolSettings mixed("Mixed", {{nullptr, 30, true}, {}, {}, {}}, 1, true);
    mixed.RecalculateWeights();
    const auto weighs = [](int weight) { return testing::Field(&MultiPoolPrefab::weight, weight); };
    EXPECT_THAT(mixed.multiPoolPrefabsList, ElementsAre(weighs(30), weighs(24), weighs(23), weighs(23)));

    // The weights 3 and 1 add up to 4, but 4 itself is never drawn, so the one share of Last at
    // the upper end does not come up.
    Pool pool(mixed.SetMultiPrefabsList({{TemplateNamed("Common"), 3}, {TemplateNamed("Last"), 1}}));
    for (int draw = 0; draw < 50; ++draw)
        EXPECT_THAT(pool.GetPooledObject(false)->Name(), testing::StartsWith("Common"));
}

struct Ticked final : Engine::Referent {
    void Tick() { action(); }
    std::function<void()> action;
};

TEST_F(Services, TheTickRunsLatestFirstAndSurvivesUnregistering) {
    std::string calls;
    std::array<Ticked, 3> owners;
    GlobalTimerTick& timer = *GlobalTimerTick::Instance();
    owners[0].action = [&] { calls += 'A'; };
    owners[1].action = [&] { calls += 'B'; };
    // On the first tick the text is just "C" and the handler returns early. On the second it
    // removes the other two while the timer is still going through its list.
    owners[2].action = [&] {
        if ((calls += 'C').size() == 1) return;
        timer.UnregisterTimer({&owners[0], &Ticked::Tick});
        timer.UnregisterTimer({&owners[1], &Ticked::Tick});
    };
    // Owner 0 is registered twice but must run once for each tick, in its first place. Three ticks
    // in 3.1 seconds then give "CBA", "C" and "C".
    for (const int index : {0, 1, 2, 0}) timer.RegisterTimer({&owners[index], &Ticked::Tick});
    stage.Run(3.1f);
    EXPECT_EQ(calls, "CBACC");
}

TEST_F(Services, TheScreenIsSetAtEveryStartAndTheRestOnlyOnce) {
    // The fixture has initialised once already, so this is a second start: it must add no second
    // Tween and log no complaint.
    services->GetComponent<Initialiser>()->Initialise();
    EXPECT_EQ(services->GetComponentsInChildren<Tween>().size(), 1);
    EXPECT_EQ(stage.log.Count("Module already exists"), 0);
    EXPECT_TRUE(stage.platform.screenKeptAwake);

    // Rates are rounded to whole frames, so 59.94 gives 60. A display that reports 0, or a setting
    // that is not automatic, gives 60 too.
    const std::vector<std::tuple<bool, float, int>> cases = {
        {true, 90.0f, 90}, {true, 59.94f, 60}, {true, 119.88f, 120}, {true, 0.0f, 60}, {false, 90.0f, 60}};
    for (const auto& [automatic, refreshRate, frameRate] : cases) {
        stage.platform.refreshRate = refreshRate;
        ScreenSettings{.setFrameRateAutomatically = automatic}.Initialise();
        EXPECT_EQ(Engine::Application::TargetFrameRate(), frameRate) << refreshRate;
    }
}

TEST_F(Services, AFifthSoundTakesTheOldestHandOutAndLeavesTheMusic) {
    const Sounds& sounds = AudioController::Sounds();
    // Four sounds fill all the sources meant for sounds. The fifth replaces the one in the first
    // source, which has played longest, and the last playing source is the music.
    for (int count = 0; count < 4; ++count) AudioController::PlaySound(sounds.levelUp);
    AudioController::PlaySound(sounds.UFOExit);
    std::vector<Clip> playing;
    for (const auto* source : services->GetComponentsInChildren<Engine::AudioSource>()) {
        if (source->IsPlaying()) playing.push_back(source->Clip());
    }
    EXPECT_THAT(playing,
                ElementsAre(sounds.UFOExit, sounds.levelUp, sounds.levelUp, sounds.levelUp, testing::NotNull()));
}

TEST_F(Services, AnExtraSourceIsSpareAgainAfterItsFade) {
    const Clip& clip = AudioController::Sounds().UFOExit;
    const auto first = AudioController::PlayCustomSound(clip, 1.0f, 1.0f, false);
    first->ReleaseCustomSource(0.2f);
    // The fade of 0.2 seconds has only begun, so the source still counts as taken and another must
    // be used.
    EXPECT_NE(AudioController::PlayCustomSound(clip, 1.0f, 1.0f, false)->Source(), first->Source());
    stage.Run(0.3f);
    EXPECT_EQ(AudioController::PlayCustomSound(clip, 1.0f, 1.0f, false)->Source(), first->Source());
}

TEST_F(Services, EffectsAndTextsReturnToTheirPools) {
    // The fixture does not start these two controllers, so the test does it before using them.
    services->GetComponent<ParticlesController>()->Initialise();
    services->GetComponent<FloatingTextController>()->Inititalise();
    // Two effects at once need two systems. After three seconds both are back, so the next play
    // takes the first system again and the count is 1.
    const Engine::ParticleSystem* effect = ParticlesController::PlayParticle("Blood Hit")->ParticleSystem();
    EXPECT_NE(ParticlesController::PlayParticle("Blood Hit")->ParticleSystem(), effect);
    EXPECT_EQ(ParticlesController::ActiveParticlesCount(), 2);
    const auto* text = FloatingTextController::SpawnFloatingText("Hit", "-5", Engine::Zero);
    // An unknown name gives null and, as the last check shows, does not count as a problem in the
    // log.
    EXPECT_EQ(FloatingTextController::SpawnFloatingText("Unknown", "?", Engine::Zero), nullptr);
    stage.Run(3.0f);
    EXPECT_EQ(ParticlesController::PlayParticle("Blood Hit")->ParticleSystem(), effect);
    EXPECT_EQ(ParticlesController::ActiveParticlesCount(), 1);
    EXPECT_EQ(FloatingTextController::SpawnFloatingText("Hit", "-7", Engine::Zero), text);
    EXPECT_EQ(stage.log.Problems(), "");
}

TEST(DamageText, IsWholeWithHalvesToTheEvenOneAndAtLeastOne) {
    // A half goes to the even neighbour: 1.5 and 2.5 both give 2, and 3.5 gives 4. Since 0.5 goes
    // to 0, the minimum of 1 applies, as it does for zero and negative damage. 3e9 does not fit an
    // int and is held at 2147483647.
    for (const auto& [damage, shown] :
         {std::pair(0.4f, "-1"), std::pair(0.5f, "-1"), std::pair(1.5f, "-2"), std::pair(2.5f, "-2"),
          std::pair(3.5f, "-4"), std::pair(2.51f, "-3"), std::pair(1e6f, "-1000000"), std::pair(3e9f, "-2147483647"),
          std::pair(0.0f, "-1"), std::pair(-3.0f, "-1")}) {
        EXPECT_EQ(FloatingTextController::DamageText(damage), shown) << damage;
    }
}

} // namespace
} // namespace Orvelle
