/*
 * Carries a wad to the hero and sets it in his money tower. The reset count noted at launch is
 * compared during the flight, so a wad that set off before the carried money was reset counts as
 * worthless and is not added.
 */
#include "gameplay/zones/WadOfMoneyMover.h"

#include "engine/core/Log.h"
#include "gameplay/character/CharacterBehaviour.h"
#include "gameplay/character/CharacterInteraction.h"
#include "gameplay/character/MoneyInventory.h"

namespace Skyhaul {
namespace {

int CarriedMoneyResets() {
    const CharacterBehaviour* hero = CharacterBehaviour::Instance();
    return hero ? hero->Interaction().MoneyInventory().ResetCount() : 0;
}

} // namespace

void WadOfMoneyMover::JustShow(const SlotData& slotData, Engine::Transform& parent) {
    Park(slotData.Position, slotData.Rotation, parent);
}

void WadOfMoneyMover::OnLaunched() {
    resetCountAtLaunch = CarriedMoneyResets();
}

bool WadOfMoneyMover::IsWorthless() const {
    return resetCountAtLaunch != CarriedMoneyResets();
}

void WadOfMoneyMover::OnReachedTarget() {
    const CharacterBehaviour* hero = CharacterBehaviour::Instance();
    if (!hero) return Engine::Log::Warning("MoneyInventory is null in WadOfMoneyMover.");

    MoneyInventory& inventory = hero->Interaction().MoneyInventory();
    inventory.IncrementSlot(*this);
    // The index is read after the increment, so one less is the slot this wad has just taken.
    if (const SlotData* slot = inventory.GetSlotData(inventory.GetCurrentTowerSlotIndex() - 1)) {
        SetPositionAndParent(slot->Position, slot->Rotation, hero->Interaction().MoneyTargetPoint());
        // MoveMoneyTowardsTarget may have given the wad the scale of its start.
        SetLocalScale(Engine::One);
    }
}

} // namespace Skyhaul
