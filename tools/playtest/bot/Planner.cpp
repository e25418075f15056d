#include "playtest/bot/Planner.h"

#include "engine/physics/Collider.h"
#include "gameplay/character/MoneyInventory.h"
#include "gameplay/enemies/BaseEnemyBehaviour.h"
#include "gameplay/zones/ExitZone.h"
#include "gameplay/zones/HostageZone.h"
#include "gameplay/zones/MoneyPack.h"
#include "gameplay/zones/UnlockerZone.h"
#include "gameplay/zones/Zone.h"
#include "gameplay/zones/ZoneManager.h"
#include "playtest/Sight.h"
#include "progression/vendors/points/InteractMarket.h"
#include "shell/levels/LevelController.h"
#include "shell/startup/GameController.h"

namespace Playtest {
namespace {

using namespace Engine;
using namespace Skyhaul;
using enum Errand::Kind;

constexpr float RetreatBelow = 0.3f;  ///< Share of the health.
constexpr float PressOnAbove = 0.55f; ///< Share of the health with which another zone is taken on.
constexpr float HomeEndsAt = 14.0f;   ///< Metres up the world.
constexpr float GrowthToRetry = 1.3f; ///< Of the strength at the last defeat.
constexpr double PatienceSeconds = 240.0;

/// Grows with both damage and health. It only ever compares the hero with himself.
float Strength() {
    return Sight::Hero().MaxHealth() * static_cast<float>(Sight::Hero().Stats().Power() + 10);
}

std::optional<Errand> FollowGuide() {
    Transform* const target = Sight::GuideTarget();
    if (!target) return std::nullopt;
    SceneObject& goal = target->Object();
    const Vec3 place = Flat(target->Position());
    if (goal.GetComponent<BaseEnemyBehaviour>()) return Errand{Fight, place};
    if (auto* gate = goal.GetComponent<UnlockerZone>())
        return Errand{Walk, Flat(gate->PaymentTrigger().WorldBounds().center)};
    return Errand{goal.GetComponent<Zone>() || goal.GetComponent<MoneyPack>() ? Walk : Visit, place};
}

bool CanPayGate(const Zone& zone) {
    const UnlockerZone& gate = zone.Unlocker();
    return !GameController::SecondVersion() && !zone.BossZone() && zone.IsZoneSecured() && !gate.IsUnlocking() &&
           Sight::Keys() >= gate.KeysMissing();
}

bool TowerIsFull() {
    return Sight::Tower().GetAvailableSlots() == 0;
}

bool HasWork(const Zone& zone) {
    return !Sight::EnemiesIn(zone).empty() || zone.CalculateTotalMoneyInZone() > 0 || CanPayGate(zone);
}

/// Where nothing is left to earn behind the frontier, holding back would not make the hero any stronger.
bool HasWorkBefore(int frontier) {
    for (int zone = 0; zone < frontier; ++zone) {
        if (HasWork(Sight::ZoneAt(zone))) return true;
    }
    return false;
}

/// The last enemy is finished rather than fled from once he is worse off than the hero.
bool IsWinningDuel() {
    const BaseEnemyBehaviour* const enemy = Sight::Hero().ClosestEnemyBehaviour();
    return enemy && Sight::HeroZone() && Sight::EnemiesIn(Sight::ZoneAt(*Sight::HeroZone())).size() == 1 &&
           enemy->CurrentHealth() / enemy->MaxHealth() < Sight::HealthShare();
}

} // namespace

void Planner::Observe() {
    if (Sight::Hero().FullHealth()) retreating = false;
    if (retreating || Sight::HealthShare() >= RetreatBelow || IsWinningDuel()) return;
    retreating = true;
    const std::optional<int> zone = Sight::HeroZone();
    if (zone == Sight::Frontier()) defeat = Defeat{LevelController::SavedWorld(), *zone, Strength(), clock.Seconds()};
}

Errand Planner::Next() {
    if (retreating) return {Walk, Zero};
    if (const auto errand = FollowGuide()) return *errand;
    if (Sight::HeroPosition().z < HomeEndsAt) {
        if (const auto errand = AtHome()) return *errand;
        destination = DeepestDared();
    }
    // Once the boss is beaten the world has nothing more to give, even when his guards come back after a restart.
    if (Sight::Frontier() == Sight::ZoneCount()) return {Walk, Sight::PlaceOf(Sight::World()->Exit())};
    destination = std::min(destination, DeepestDared());
    // Guards who came back stand in the way of the zone worked in, and they pay like any others.
    const std::optional<int> here = Sight::HeroZone();
    if (here && (here == destination || !Sight::EnemiesIn(Sight::ZoneAt(*here)).empty())) {
        if (const auto errand = InZone(*here)) return *errand;
    }
    // Carried money is lost in a fall or when the game is closed, so it is banked once it buys something.
    if (TowerIsFull() || shopping.HaulPaysForNext())
        return {Visit, Sight::PlaceOf(Sight::World()->GetMarketInteract())};
    return ToNextZone();
}

int Planner::DeepestDared() const {
    const int frontier = std::min(Sight::Frontier(), Sight::ZoneCount() - 1);
    const bool daunted = defeat && defeat->world == LevelController::SavedWorld() &&
                         defeat->zone == Sight::Frontier() && Strength() < defeat->strength * GrowthToRetry &&
                         clock.Seconds() < defeat->time + PatienceSeconds;
    return daunted && HasWorkBefore(frontier) ? frontier - 1 : frontier;
}

std::optional<Errand> Planner::AtHome() const {
    const InteractMarket& market = Sight::World()->GetMarketInteract();
    if (Sight::Tower().CurrentMoneySlots() > 0 && market.IsInteractionActive())
        return Errand{Visit, Sight::PlaceOf(market)};
    if (const auto purchase = shopping.Next()) return Errand{Visit, Sight::PlaceOf(*purchase->stall)};
    if (!Sight::Hero().FullHealth() && Length(Sight::HeroPosition()) > 1.0f) return Errand{Walk, Zero};
    return std::nullopt;
}

std::optional<Errand> Planner::InZone(int number) const {
    const Zone& zone = Sight::ZoneAt(number);
    if (CanPayGate(zone)) return Errand{Walk, Flat(zone.Unlocker().PaymentTrigger().WorldBounds().center)};
    if (const auto* enemy = Sight::Nearest(Sight::EnemiesIn(zone))) return Errand{Fight, Sight::PlaceOf(*enemy)};
    if (const auto* pack = Sight::Nearest(zone.GetAllUnlockMoneyPacks()); pack && !TowerIsFull())
        return Errand{Walk, Sight::PlaceOf(*pack)};
    if (!zone.IsZoneSecured()) return Errand{Walk, Sight::HeroPosition()}; // It is about to be.
    if (zone.Hostage() && shopping.WantsToFree(*zone.Hostage())) return Errand{Visit, Sight::PlaceOf(*zone.Hostage())};
    return std::nullopt;
}

/// The deepest zone that has something to give; failing that, or when hurt, home.
Errand Planner::ToNextZone() {
    if (Sight::HealthShare() < PressOnAbove) return {Walk, Zero};
    if (!HasWork(Sight::ZoneAt(destination))) {
        destination = DeepestDared();
        while (destination > 0 && !HasWork(Sight::ZoneAt(destination))) --destination;
    }
    const Zone& zone = Sight::ZoneAt(destination);
    if (const auto* enemy = Sight::Nearest(Sight::EnemiesIn(zone))) return {Fight, Sight::PlaceOf(*enemy)};
    if (HasWork(zone)) return {Walk, Flat(zone.ZoneCollider().WorldBounds().center)};
    if (Sight::Tower().CurrentMoneySlots() > 0) return {Walk, Zero};
    return {Wait, Flat(zone.ZoneCollider().WorldBounds().center)};
}

} // namespace Playtest
