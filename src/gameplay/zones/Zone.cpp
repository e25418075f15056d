/*
 * Runs one island's cycle of being cleared, secured and reset. The timer tick updates the
 * sub-groups and the hostage; when every sub-group has its rewards unlocked,
 * OnSubGroupRewardsUnlocked secures the zone, drops or withdraws rewards and, outside boss zones,
 * starts a countdown. The same tick runs that countdown down, and ResetZone then brings the
 * sub-groups back and ends the secured state. Whether the hero is inside, kept by the trigger
 * callbacks, decides between rewards for him and gathering by a rescued hostage.
 */
#include "gameplay/zones/Zone.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "framework/GlobalTimerTick.h"
#include "framework/utilities/UtilityExtensions.h"
#include "gameplay/character/CharacterBehaviour.h"
#include "gameplay/drops/Drop.h"
#include "gameplay/enemies/BaseEnemyBehaviour.h"
#include "gameplay/zones/HostageZone.h"
#include "gameplay/zones/Members.h"
#include "gameplay/zones/MoneyPack.h"
#include "gameplay/zones/UnlockerZone.h"
#include "gameplay/zones/ZoneEnemyGroup.h"
#include "gameplay/zones/ZoneMoneyPackGroup.h"
#include "gameplay/zones/ZoneSubGroup.h"
#include "progression/tutorial/Training.h"
#include "shell/startup/GameController.h"
#include "shell/wallet/CurrenciesController.h"

#include <algorithm>

namespace Skyhaul {
namespace {

DropClaim ThrowReward(DropableItemType type, const Engine::Vec3& from) {
    constexpr float PickUpDelay = 0.5f;
    return DropClaim(Drop::DropItem({type, 1}, from, Engine::Zero, DropFallingStyle::Default, PickUpDelay));
}

/// A hero who is short of keys is always offered keys.
DropableItemType ChooseCurrencyPack() {
    // Short means fewer than two keys. With two or more, coins and keys are equally likely.
    const bool coins =
        CurrenciesController::Instance()->HasAmount(CurrencyType::Key, 2) && Engine::Random::Value() < 0.5f;
    return coins ? DropableItemType::CoinsPack : DropableItemType::KeysPack;
}

} // namespace

void Zone::Describe(Engine::Fields& fields) {
    fields("zoneName", zoneName);
    fields("zoneCollider", zoneCollider);
    fields("middle", middle);
    fields("countdownText", countdownText);
    fields("unlockerZone", unlockerZone);
    fields("hostageZone", hostageZone);
    fields("bossZone", bossZone);
    fields("initialCountdownDuration", initialCountdownDuration, Engine::AtLeast(0));
    fields("countdownIncrement", countdownIncrement, Engine::AtLeast(0));
}

void Zone::OnCreate() {
    subGroups = MembersOf<ZoneSubGroup>(*this);
}

void Zone::Initialise(int numberOfZones) {
    // The gate comes first: an exit gate that was open reports the boss dead, which its enemies and packs must know.
    unlockerZone->Initialise(*this, numberOfZones);
    if (hostageZone) hostageZone->Initialise(*this);
    for (const auto& subGroup : subGroups) subGroup->Initialise(*this, level);
    ShowCountdown(false);
    // Registration comes last, so the first tick finds the gate, hostage and sub-groups set up.
    Orvelle::GlobalTimerTick::Instance()->RegisterTimer({this, &Zone::ProcessTimerTick});
}

void Zone::ProcessTimerTick() {
    for (const auto& subGroup : subGroups) subGroup->CustomUpdate();
    if (hostageZone) hostageZone->CustomUpdate();
    if (_isCountdownActive) CountDown();
}

void Zone::ClearSave() {
    unlockerZone->ClearSave();
    if (hostageZone) hostageZone->ClearSave();
}

void Zone::SetPlayerInZone(bool inside) {
    // The flag changes before the sub-groups and listeners are told, so they read the new state if
    // they ask.
    _isPlayerInZone = inside;
    for (const auto& subGroup : subGroups) subGroup->SetEnemiesActive(inside);
    (inside ? OnPlayerEnterZone : OnPlayerExitZone).Raise();
}

void Zone::SetLastClearedSubGroup(ZoneSubGroup& subGroup) {
    lastClearedSubGroup = &subGroup;
}

void Zone::OnSubGroupRewardsUnlocked() {
    // Sub-groups unlock one by one and just the last gets past this. A call during a countdown is
    // ignored, so it cannot restart the clock or drop the rewards twice.
    if (!AreAllRewardsUnlocked() || _isCountdownActive) return;
    _isZoneSecured = true;
    if (hostageZone) {
        // The hostage gathers for the hero only while he is away, and only once rescued.
        if (!_isPlayerInZone && hostageZone->Status() == HostageZone::HostageStatus::Rescued) LetHostageGather();
        hostageZone->NotifyAllEnemiesDefeated();
    }
    if (!bossZone) StartCountdown();
    if (_isPlayerInZone) {
        DropRewards();
    } else {
        TakeRewardsBack();
    }
}

// The amount is worked out from the zone's total before any pack is removed. With less than one
// wad to take, the packs stay, but key collection starts all the same.
void Zone::LetHostageGather() {
    if (const int wads = hostageZone->AmountToCollect(CalculateTotalMoneyInZone()); wads >= 1) {
        hostageZone->CollectMoneyFromZone(wads);
        RemoveSpecificAmountOfMoneyPacks(wads);
    }
    hostageZone->StartCollectKeys();
}

void Zone::RemoveSpecificAmountOfMoneyPacks(int amountToCollect) {
    // Rounds up to whole packs. If a pack held 10 wads, 21 wads would need (21 + 9) / 10 = 3
    // packs.
    int packsToRemove = (amountToCollect + MoneyPack::WadsPerPack - 1) / MoneyPack::WadsPerPack;
    for (ZoneMoneyPackGroup* group : MoneyPackGroups()) {
        const int removed = group->RemoveSpecificMoneyPacks(packsToRemove);
        // What one group could not supply is asked of the next.
        packsToRemove -= removed;
        if (removed > 0) Engine::Log::Info("The hostage took {} packs from a group.", removed);
    }
    Engine::Log::Info("{} wads were removed from {}.", amountToCollect, zoneName);
}

void Zone::DropRewards() {
    const std::optional<Engine::Vec3> lastKill = GetLastDeadEnemyPosition();
    // Without a last kill there is no place to drop from, and neither reward is given.
    if (!lastKill) return;
    if (!GameController::SecondVersion()) medpackItem = ThrowReward(DropableItemType::Medkit, *lastKill);
    // The medkit falls where the last enemy died, but the currency pack falls where the hero
    // stands.
    if (Training::Instance()->IsTrainingComplete(TrainingType::RESCUE_HOSTAGE)) {
        currencyItem = ThrowReward(ChooseCurrencyPack(), CharacterBehaviour::Instance()->GetTransform().Position());
    }
}

void Zone::TakeRewardsBack() const {
    medpackItem.TakeBack();
    currencyItem.TakeBack();
}

void Zone::StartCountdown() {
    // The count is read before it is raised, so the first countdown gets no extra time. With 35 s
    // and an increment of 10 they run 35, 45, 55 and so on, held at 120 from the tenth.
    _countdownDuration = std::min(initialCountdownDuration + countdownIncrement * static_cast<float>(_resetCount),
                                  MAX_COUNTDOWN_DURATION);
    ++_resetCount;
    _isCountdownActive = true;
    _currentCountdownTime = _countdownDuration;
    ShowCountdown(true);
    Orvelle::UpdateCountdownText(countdownText, _currentCountdownTime);
}

void Zone::CountDown() {
    // Each call takes off one second, so the tick must come once a second. A countdown of 35
    // resets the zone on the 35th tick.
    _currentCountdownTime -= 1.0f;
    Orvelle::UpdateCountdownText(countdownText, _currentCountdownTime);
    if (_currentCountdownTime > 0.0f) return;
    // Cleared before the reset, so the next full clear can start a new countdown.
    _isCountdownActive = false;
    ResetZone();
}

void Zone::ShowCountdown(bool shown) {
    if (countdownText) countdownText->Object().SetActive(shown);
}

void Zone::ResetZone() {
    ShowCountdown(false);
    for (const auto& subGroup : subGroups) subGroup->ResetSubGroup();
    if (hostageZone) hostageZone->NotifyZoneReset();
    TakeRewardsBack();
    // From here the gate refuses keys again until the zone is cleared once more.
    _isZoneSecured = false;
    Engine::Log::Info("{} was reset.", zoneName);
}

std::vector<ZoneMoneyPackGroup*> Zone::MoneyPackGroups() const {
    std::vector<ZoneMoneyPackGroup*> groups;
    for (const auto& subGroup : subGroups) std::ranges::copy(subGroup->MoneyPackGroups(), std::back_inserter(groups));
    return groups;
}

// The list is a snapshot: enemies that die or return later do not change it.
std::vector<BaseEnemyBehaviour*> Zone::GetAllAliveEnemies() const {
    std::vector<BaseEnemyBehaviour*> enemies;
    for (const auto& subGroup : subGroups) {
        for (const auto& group : subGroup->EnemyGroups())
            std::ranges::copy(group->GetAliveEnemies(), std::back_inserter(enemies));
    }
    return enemies;
}

std::vector<MoneyPack*> Zone::GetAllUnlockMoneyPacks() const {
    std::vector<MoneyPack*> packs;
    for (const ZoneMoneyPackGroup* group : MoneyPackGroups()) {
        for (MoneyPack* pack : group->GetMoneyPacks()) {
            if (pack->Status() == MoneyPack::MoneyPackStatus::Unlocked) packs.push_back(pack);
        }
    }
    return packs;
}

int Zone::CalculateTotalMoneyInZone() const {
    int total = 0;
    for (const ZoneMoneyPackGroup* group : MoneyPackGroups()) total += group->GetTotalMoneyAmount();
    return total;
}

// Empty until a sub-group has been recorded as cleared, or if that one has no dead enemy to give.
std::optional<Engine::Vec3> Zone::GetLastDeadEnemyPosition() const {
    const BaseEnemyBehaviour* enemy = lastClearedSubGroup ? lastClearedSubGroup->GetLastDeadEnemyInSubGroup() : nullptr;
    if (!enemy) return std::nullopt;
    return enemy->GetTransform().Position();
}

bool Zone::AreAllEnemiesDead() const {
    // A zone without sub-groups counts as all dead, and likewise as all unlocked below.
    return std::ranges::all_of(subGroups, &ZoneSubGroup::AreAllEnemyGroupsDead);
}

bool Zone::AreAllRewardsUnlocked() const {
    return std::ranges::all_of(subGroups, &ZoneSubGroup::RewardUnlocked);
}

} // namespace Skyhaul
