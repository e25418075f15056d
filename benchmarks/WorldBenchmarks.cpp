#include "engine/animation/Animation.h"
#include "engine/content/ContentFiles.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "game_support/GameStage.h"
#include "gameplay/character/CharacterBehaviour.h"
#include "gameplay/enemies/BaseEnemyBehaviour.h"
#include "gameplay/zones/UnlockerZone.h"
#include "gameplay/zones/Zone.h"
#include "gameplay/zones/ZoneManager.h"
#include "shell/levels/LevelController.h"
#include "shell/levels/NavMeshController.h"
#include "shell/wallet/CurrenciesController.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <thread>

namespace {

using namespace Skyhaul;
using Json = nlohmann::json;

constexpr const char* FirstWorld = "worlds/meadow.json";
constexpr float Spacing = 1.2f; ///< Metres between an enemy and its copies, so that their bodies keep apart.
constexpr float Aside = 30.0f;  ///< Metres from an enemy to its first copy: out of the view from the start.

/// Each enemy of the group stands there `crowd` times: its copies in a row off the side of the island, where the
/// camera does not see them, so that only the count of sleeping enemies differs and not the figures on screen.
void Crowd(Json& group, int crowd) {
    Json copies = Json::array();
    for (const Json& member : group["children"]) {
        if (!member["template"].get<std::string>().starts_with("templates/enemies/")) continue;
        for (int copy = 1; copy < crowd; ++copy) {
            Json twin = member;
            twin["position"][0] = member["position"][0].get<float>() + Aside + Spacing * static_cast<float>(copy - 1);
            copies.push_back(std::move(twin));
        }
    }
    for (Json& twin : copies) group["children"].push_back(std::move(twin));
}

/// The first world as it is authored, with `crowd` times its enemies.
void ProvideCrowdedWorld(int crowd) {
    Json world = Json::parse(Engine::ContentFiles::Read(FirstWorld));
    for (Json& zone : world["children"]) {
        if (!zone.contains("children")) continue;
        for (Json& group : zone["children"]) {
            if (group.contains("children")) Crowd(group, crowd);
        }
    }
    Engine::ContentFiles::Provide(FirstWorld, world.dump());
}

/// A function of its own, so that a profiler can count these frames alone: `--toggle-collect='*SleepingFrame*'`.
[[gnu::noinline]] void SleepingFrame(Testing::GameStage& game) {
    benchmark::DoNotOptimize(&game); // Nor may it be folded into another with the same body.
    game.Step();
}

std::vector<BaseEnemyBehaviour*> Enemies() {
    std::vector<BaseEnemyBehaviour*> enemies;
    for (Zone* zone : LevelController::ZoneManager()->Zones())
        std::ranges::copy(zone->GetAllAliveEnemies(), std::back_inserter(enemies));
    return enemies;
}

/// A frame of the first world while the hero waits at its start and every zone sleeps, with the enemies as authored
/// (1) or four times as many (4). The frame should hardly grow.
void SleepingZones(benchmark::State& state) {
    const int crowd = static_cast<int>(state.range(0));
    Testing::GameStage game({.prepare = [crowd] { ProvideCrowdedWorld(crowd); }});
    game.Run(2.0f);
    const auto enemies = Enemies();
    const bool idle = std::ranges::all_of(
        enemies, [](auto* enemy) { return enemy->CurrentState() == BaseEnemyBehaviour::EnemyState::Idle; });
    if (!idle || std::ranges::any_of(LevelController::ZoneManager()->Zones(), &Zone::IsPlayerInZone))
        state.SkipWithError("The hero has woken a zone.");
    for ([[maybe_unused]] auto _ : state) SleepingFrame(game);
    state.counters["enemies"] = static_cast<double>(enemies.size());
    state.counters["on_screen"] = static_cast<double>(std::ranges::count_if(
        enemies, [](const BaseEnemyBehaviour* enemy) { return Engine::Animation::IsWatched(enemy->GetTransform()); }));
}

/// Clears the first zone and leaves the hero at its gate with the keys to open it.
void ComeToTheFirstGate(Testing::GameStage& game) {
    Zone& zone = *LevelController::ZoneManager()->FindZoneByNumber(0);
    for (BaseEnemyBehaviour* enemy : zone.GetAllAliveEnemies())
        enemy->TakeDamage(1e6f, enemy->GetTransform().Position(), Engine::Forward, false, false);
    if (!game.RunUntil([&zone] { return zone.IsZoneSecured(); }, 2.0f)) throw std::runtime_error("The zone holds.");
    game.Run(4.0f); // Keys that the fallen dropped may still come flying.
    CurrenciesController::Instance()->SetAmount(CurrencyType::Key, zone.Unlocker().KeysMissing(), true);
    game.PlaceHero(Engine::Flat(zone.Unlocker().PaymentTrigger().WorldBounds().center));
}

/// The frames from the hero's arrival at a gate that he can pay for, through its opening and the navigation rebuild
/// that follows, to a second after it, each given the sixtieth of a second that a window's frame has. The longest frame
/// should be no longer than a frame of play. In the window the mesh arrives when the worker is done (0); in a
/// repeatable run it arrives a fixed number of frames later, and that frame waits for the worker if it must (1).
void GateOpening(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    constexpr auto FramePeriod = std::chrono::microseconds(16'667);
    Testing::GameStage game;
    Engine::Navigation::SetRepeatable(state.range(0) != 0);
    ComeToTheFirstGate(game);
    int rebuilds = 0;
    NavMeshController::OnNavMeshRecalculated.Add(&game.Hero(), [&rebuilds] { ++rebuilds; });

    std::vector<double> frames;
    int rebuiltAt = -1;
    for ([[maybe_unused]] auto _ : state) {
        const auto before = Clock::now();
        game.Step();
        const std::chrono::duration<double, std::micro> took = Clock::now() - before;
        state.SetIterationTime(took.count() / 1e6);
        frames.push_back(took.count());
        if (rebuilds > 0 && rebuiltAt < 0) rebuiltAt = static_cast<int>(frames.size()) - 1;
        std::this_thread::sleep_until(before + FramePeriod);
    }
    if (rebuiltAt < 0) return state.SkipWithError("The gate did not open, or its rebuild did not land.");

    state.counters["frame_us_at_rebuild"] = frames[rebuiltAt];
    state.counters["frame_us_max"] = std::ranges::max(frames);
    std::ranges::nth_element(frames, frames.begin() + frames.size() / 2);
    state.counters["frame_us_p50"] = frames[frames.size() / 2];
}

BENCHMARK(SleepingZones)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);
BENCHMARK(GateOpening)->Arg(0)->Arg(1)->Iterations(4 * 60)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
