/*
 * Runs the tutorial as a chain of steps whose progress is kept in Training. NextTraining drops
 * whatever was armed, finds the first unfinished step and arms it: a line to a zone or vendor, a
 * wait for a full inventory, or a hand over a button. Inside a followed zone, a routine keeps
 * turning the line to the nearest useful goal. Completing a step here leads back into
 * NextTraining, so at most one zone and one vendor event are awaited at a time.
 */
#include "progression/tutorial/CharacterTraining.h"

#include "engine/ui/Button.h"
#include "gameplay/character/CharacterInteraction.h"
#include "gameplay/character/MoneyInventory.h"
#include "gameplay/enemies/BaseEnemyBehaviour.h"
#include "gameplay/zones/HostageZone.h"
#include "gameplay/zones/MoneyPack.h"
#include "gameplay/zones/UnlockerZone.h"
#include "gameplay/zones/Zone.h"
#include "gameplay/zones/ZoneManager.h"
#include "monetisation/rating/RateUs.h"
#include "progression/chests/ChestMaster.h"
#include "progression/tutorial/HandAnimated.h"
#include "progression/tutorial/PathVisualizer.h"
#include "progression/vendors/Armory.h"
#include "progression/vendors/Garage.h"
#include "progression/vendors/Market.h"
#include "progression/vendors/PetShop.h"
#include "progression/vendors/points/InteractArmory.h"
#include "progression/vendors/points/InteractChestMaster.h"
#include "progression/vendors/points/InteractGarage.h"
#include "progression/vendors/points/InteractMarket.h"
#include "progression/vendors/points/InteractPetShop.h"
#include "shell/levels/LevelController.h"
#include "shell/popups/UIFactory.h"
#include "shell/startup/GameController.h"

namespace Skyhaul {

using enum TrainingType;

namespace {

// Compared with occupied money slots: at 50 the line still leads to a pack, at 51 the first haul
// is complete.
constexpr int FirstHaulWads = 51;
constexpr float TrackingInterval = 0.25f; ///< Seconds.

// Dereferences without a check, so it may be used only while a level has a zone manager;
// NextTraining tests this before it arms anything.
ZoneManager& World() {
    return *LevelController::ZoneManager();
}

template <class T>
const T* Nearest(const std::vector<T*>& candidates, Engine::Vec3 to) {
    // std::ranges::min must not be given an empty range. The null result makes LeadTo remove the
    // line.
    if (candidates.empty()) return nullptr;
    return std::ranges::min(candidates, {},
                            [&](const T* each) { return Engine::Distance(each->GetTransform().Position(), to); });
}

} // namespace

void CharacterTraining::Initialise(PathVisualizer& pathVisualizer, CharacterInteraction& characterInteraction) {
    // Subscriptions and references are made once. Later calls ignore their arguments, so the same
    // two objects must serve every world.
    if (!std::exchange(isInitialized, true)) {
        _pathVisualizer = &pathVisualizer;
        _characterInteraction = &characterInteraction;
        _training = Training::Instance();
        _uiFactory = UIFactory::Instance();
        LevelController::OnPlayerExitLevelEvent.Add(this, &CharacterTraining::Disarm);
        ResetUnfinishedHaul();
    }
    NextTraining();
}

// Can be called again at any moment: Disarm comes first, so nothing is subscribed twice. Trade
// points are switched before the step is armed, because the step may open a point that the general
// rule keeps closed.
void CharacterTraining::NextTraining() {
    Disarm();
    if (!LevelController::ZoneManager()) return;
    SwitchTradePoints();
    if (!IsDone(SWIPE_TUTORIAL) && !_uiFactory->HasPopup(PopupsName::SWIPE_TUTORIAL)) {
        _uiFactory->CreatePopup(PopupsName::SWIPE_TUTORIAL, CanvasParentName::DEFAULT, nullptr, true, false);
    }
    ArmNextStep();
    // At this stage ArmNextStep arms nothing, or only returns early, and the wait for a full load
    // takes its place.
    if (IsDone(RESCUE_HOSTAGE) && !IsDone(INVENTORY_FULL_EXCHANGE)) AwaitFullInventory();
}

void CharacterTraining::Complete(TrainingType step) {
    _training->CompleteTraining(step);
    NextTraining();
}

/// Carried money is not saved, so a haul that was not sold and spent is made again.
void CharacterTraining::ResetUnfinishedHaul() {
    constexpr std::array chain{CLEAR_FIRST_ZONE, RETURN_TO_MARKET, MARKET_EXCHANGE, MARKET_UPGRADE_CAPACITY};
    // The first step still open after CLEAR_FIRST_ZONE decides how much is replayed. If
    // RETURN_TO_MARKET is done but MARKET_EXCHANGE is not, CLEAR_FIRST_ZONE and RETURN_TO_MARKET
    // are reset. If the last three are all done, nothing is.
    const auto* unfinished =
        std::find_if_not(chain.begin() + 1, chain.end(), [this](auto step) { return IsDone(step); });
    if (unfinished != chain.end())
        std::for_each(chain.begin(), unfinished, [this](auto step) { _training->ResetTraining(step); });
}

/// Takes the line away and stops waiting for any zone, vendor or full inventory.
void CharacterTraining::Disarm() {
    StopTracking();
    // Clearing the pointer along with the subscription makes a second Disarm harmless.
    if (awaitedVendor) std::exchange(awaitedVendor, nullptr)->RemoveAll(this);
    MoneyInventory::OnInventoryFull.RemoveAll(this);
}

// The general rule, without regard to the current step. Before RESCUE_HOSTAGE it closes four
// vendors, and LeadToVendor then opens just the one being visited.
void CharacterTraining::SwitchTradePoints() const {
    World().GetMarketInteract().SetInteractionActive(IsDone(RETURN_TO_MARKET));
    World().GetArmoryInteract().SetInteractionActive(IsDone(RESCUE_HOSTAGE));
    World().GetChestMasterInteract().SetInteractionActive(IsDone(RESCUE_HOSTAGE));
    World().GetPetShopInteract().SetInteractionActive(IsDone(RESCUE_HOSTAGE));
    World().GetGarageInteract().SetInteractionActive(IsDone(RESCUE_HOSTAGE));
}

// The order of the checks is the order of the tutorial, and each return keeps later steps from
// being armed early.
void CharacterTraining::ArmNextStep() {
    if (!IsDone(CLEAR_FIRST_ZONE)) return FollowZone(0);
    if (!IsDone(RETURN_TO_MARKET)) return LeadToMarket();
    if (!IsDone(MARKET_EXCHANGE) || !IsDone(MARKET_UPGRADE_CAPACITY)) return; // The market's panel leads these.
    // In the second version the chest master takes the armory's place, but the same ARMORY_UPGRADE
    // step is awaited.
    if (!IsDone(ARMORY_UPGRADE) && GameController::SecondVersion()) {
        return LeadToVendor(*ChestMaster::Instance(), World().GetChestMasterInteract(), ChestMaster::OnPlayerInteract,
                            ARMORY_UPGRADE);
    }
    if (!IsDone(ARMORY_UPGRADE)) {
        return LeadToVendor(*Armory::Instance(), World().GetArmoryInteract(), Armory::OnPlayerInteract, ARMORY_UPGRADE);
    }
    if (!IsDone(PETSHOP_PURCHASE)) {
        World().GetArmoryInteract().SetInteractionActive(false);
        return LeadToVendor(*PetShop::Instance(), World().GetPetShopInteract(), PetShop::OnPlayerInteract,
                            PETSHOP_PURCHASE);
    }
    if (!IsDone(KILL_ENEMIES_AND_BRIDGE)) {
        World().GetPetShopInteract().SetInteractionActive(false);
        return FollowZone(0);
    }
    if (!IsDone(RESCUE_HOSTAGE)) {
        FollowZone(1);
        return GameController::Instance()->GetRateUs().CheckAndSubscribe();
    }
    // The vehicle steps wait until a full load has been brought to the market; NextTraining arms
    // that wait itself.
    if (!IsDone(INVENTORY_FULL_EXCHANGE)) return;
    if (!IsDone(VEHICLE_PURCHASE)) {
        return LeadToVendor(*Garage::Instance(), World().GetGarageInteract(), Garage::OnPlayerInteract,
                            VEHICLE_PURCHASE);
    }
    if (!IsDone(VEHICLE_USE)) PointAtSummonButton();
}

// Overwrites awaitedVendor, so callers must have disarmed first or the old subscription could no
// longer be removed through it.
void CharacterTraining::LeadToMarket() {
    LeadTo(Market::Instance());
    World().GetMarketInteract().SetInteractionActive(true);
    awaitedVendor = &Market::OnPlayerInteractMarket;
    awaitedVendor->Add(this, &CharacterTraining::HandleMarketInteract);
}

void CharacterTraining::LeadToVendor(const Engine::Component& vendor, VendorPoint& point, Engine::Event<>& onInteract,
                                     TrainingType step) {
    LeadTo(&vendor);
    point.SetInteractionActive(true);
    awaitedVendor = &onInteract;
    // Reaching the vendor only takes the line away. The step stays open until the vendor's panel
    // completes it and calls NextTraining.
    awaitedVendor->Add(this, [this, step] {
        if (!IsDone(step)) Disarm();
    });
}

// Serves two visits: the first completes RETURN_TO_MARKET, a later one with a full load
// INVENTORY_FULL_EXCHANGE. One visit completes at most one of them.
void CharacterTraining::HandleMarketInteract() {
    Disarm();
    if (!IsDone(RETURN_TO_MARKET)) return Complete(RETURN_TO_MARKET);
    if (!IsDone(INVENTORY_FULL_EXCHANGE)) Complete(INVENTORY_FULL_EXCHANGE);
}

void CharacterTraining::AwaitFullInventory() {
    // A load that is full already would never announce it.
    if (_characterInteraction->MoneyInventory().GetAvailableSlots() == 0) return HandleInventoryFull();
    MoneyInventory::OnInventoryFull.Add(this, &CharacterTraining::HandleInventoryFull);
}

void CharacterTraining::HandleInventoryFull() {
    // Also drops the full-inventory subscription, so the announcement is answered once.
    Disarm();
    if (!IsDone(INVENTORY_FULL_EXCHANGE)) LeadToMarket();
}

void CharacterTraining::PointAtSummonButton() {
    // Disarm leaves the hand and its click handler in place, so a repeated NextTraining must not
    // add a second pair.
    if (_handAnimated) return;
    Engine::Button& button = Garage::Instance()->SummonTransportButton();
    _handAnimated = &HandAnimated::Create(button.GetTransform());
    _handAnimated->Enable(Engine::Vec2(0.0f), button.GetTransform());
    button.OnClick.Add(this, &CharacterTraining::HandleOnClickSummonTransport);
}

void CharacterTraining::HandleOnClickSummonTransport() {
    // Completed first: with VEHICLE_USE done, the NextTraining inside does not point at the button
    // again.
    Complete(VEHICLE_USE);
    _handAnimated->Object().Destroy();
    Garage::Instance()->SummonTransportButton().OnClick.RemoveAll(this);
}

void CharacterTraining::FollowZone(int number) {
    // The zone must exist, as the result is used without a check.
    _zone = World().FindZoneByNumber(number);
    _zone->OnPlayerEnterZone.Add(this, &CharacterTraining::HandlePlayerEnterZone);
    _zone->OnPlayerExitZone.Add(this, &CharacterTraining::HandlePlayerExitZone);
    LeadTo(&_zone->Middle());
    // A player already inside would raise no enter event, so tracking is started by hand.
    if (_zone->IsPlayerInZone()) HandlePlayerEnterZone();
}

void CharacterTraining::HandlePlayerEnterZone() {
    // The handle shows that tracking is running; a second enter must not start another routine.
    if (_trackingCoroutine) return;
    _trackingCoroutine = StartRoutine(Track());
    TrackOnce(); // Only now that the handle is kept can a pass end the tracking.
}

// Keeps the zone subscriptions, so coming back starts tracking again.
void CharacterTraining::HandlePlayerExitZone() {
    _trackingCoroutine.Stop();
    LeadTo(&_zone->Middle());
}

Engine::Routine CharacterTraining::Track() {
    for (;;) {
        // Waits before its first pass, so no pass can run before StartRoutine's handle is stored;
        // HandlePlayerEnterZone makes the immediate one.
        co_await Engine::Seconds(TrackingInterval);
        TrackOnce();
    }
}

// Living enemies come before any other goal. A pass must return right after Complete, which
// disarms and may leave _zone null or set to another zone.
void CharacterTraining::TrackOnce() {
    const Engine::Vec3 hero = GetTransform().Position();
    if (const auto* enemy = Nearest(_zone->GetAllAliveEnemies(), hero)) return LeadTo(enemy);

    if (!IsDone(CLEAR_FIRST_ZONE)) {
        if (_characterInteraction->MoneyInventory().CurrentMoneySlots() >= FirstHaulWads)
            return Complete(CLEAR_FIRST_ZONE);
        LeadTo(Nearest(_zone->GetAllUnlockMoneyPacks(), hero));
    } else if (!IsDone(KILL_ENEMIES_AND_BRIDGE)) {
        // The second version does not wait for the unlocker here; otherwise the step is complete
        // once unlocking has begun.
        if (GameController::SecondVersion() || _zone->Unlocker().IsUnlocking())
            return Complete(KILL_ENEMIES_AND_BRIDGE);
        LeadTo(&_zone->Unlocker());
    } else {
        const HostageZone* camp = _zone->Hostage();
        // With no camp, or one both rescued and upgraded, there is nothing left to point at.
        // RESCUE_HOSTAGE itself is not completed here.
        if (!camp || (camp->Status() == HostageZone::HostageStatus::Rescued && camp->CurrentUpgradeLevel() > 0))
            return StopTracking();
        LeadTo(camp);
    }
}

void CharacterTraining::StopTracking() {
    _pathVisualizer->StopVisualizing();
    _trackingCoroutine.Stop();
    // Disarm also comes here when no zone is followed, for example while leading to a vendor.
    if (!_zone) return;
    _zone->OnPlayerEnterZone.RemoveAll(this);
    _zone->OnPlayerExitZone.RemoveAll(this);
    _zone = nullptr;
}

/// Without a goal, the line goes.
void CharacterTraining::LeadTo(const Engine::Component* goal) {
    if (!goal) return _pathVisualizer->StopVisualizing();
    _pathVisualizer->SetTarget(goal->GetTransform());
}

} // namespace Skyhaul
