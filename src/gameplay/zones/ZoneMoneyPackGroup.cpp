/*
 * Passes lock, unlock and removal requests on to the packs of one group, choosing by each pack's
 * status which of them a request touches. Packs start locked, except that a boss zone whose boss
 * is already dead loses them all.
 */
#include "gameplay/zones/ZoneMoneyPackGroup.h"

#include "gameplay/zones/Members.h"
#include "gameplay/zones/MoneyPack.h"
#include "shell/levels/LevelController.h"

namespace Skyhaul {

using Status = MoneyPack::MoneyPackStatus;

void ZoneMoneyPackGroup::OnCreate() {
    moneyPacks = MembersOf<MoneyPack>(*this);
}

void ZoneMoneyPackGroup::InitializeMoneyPacks(bool isBossZone) {
    if (isBossZone && LevelController::BossIsDead()) return RemoveAllMoneyPacks();
    DeactivateAllMoneyPacks();
}

void ZoneMoneyPackGroup::ActivateAllMoneyPacks() {
    for (const auto& pack : moneyPacks) {
        // Only locked packs are activated, so unlocking again does not disturb the others.
        if (pack->Status() == Status::Locked) pack->ActivatePack();
    }
}

void ZoneMoneyPackGroup::DeactivateAllMoneyPacks() {
    for (const auto& pack : moneyPacks) {
        if (pack->Status() != Status::Unlocked) pack->DeactivatePack();
    }
}

void ZoneMoneyPackGroup::RemoveAllMoneyPacks() {
    for (const auto& pack : moneyPacks) pack->RemovePack();
}

// Takes unlocked packs in list order. Asked for 3 with 2 unlocked, it takes both and returns 2;
// zero or less takes none.
int ZoneMoneyPackGroup::RemoveSpecificMoneyPacks(int packsToRemove) {
    int removed = 0;
    for (const auto& pack : moneyPacks) {
        if (removed >= packsToRemove || pack->Status() != Status::Unlocked) continue;
        pack->CollectPackFromHostage();
        ++removed;
    }
    return removed;
}

// Adds up the active children of the packs, not the packs themselves.
int ZoneMoneyPackGroup::GetTotalMoneyAmount() const {
    int total = 0;
    for (const auto& pack : moneyPacks) total += pack->GetActiveChildCount();
    return total;
}

} // namespace Skyhaul
