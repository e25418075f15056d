/*
 * Sells pets and two kinds of training for them, keeps the selection and decides when a pet is
 * summoned. Buying a pet pays, unlocks it and selects it, and the selection step both summons and
 * saves. While a temporary pet boost is active, its pet stands in for the selected one without
 * changing the stored selection. Unlocks and levels live in the database's pets, so saving and
 * loading walk that list.
 */
#include "progression/vendors/PetShop.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/services/SaveFile.h"
#include "gameplay/character/CharacterBehaviour.h"
#include "monetisation/boosts/TemporaryItemHandlers.h"
#include "monetisation/boosts/TemporaryItemManager.h"
#include "shell/startup/SoleInstance.h"

namespace Skyhaul {

using namespace Engine;

namespace {

constexpr std::string_view SELECTION_KEY = "PetShop.Last.Selected.Pet";

struct PetSaveData {
    void Describe(RecordFields& fields) {
        fields("unlock", unlock);
        fields("attackSpeedLevel", attackSpeedLevel);
        fields("damageLevel", damageLevel);
    }

    // These defaults are what a pet with no saved record loads: locked and untrained.
    bool unlock = false;
    int attackSpeedLevel = 0;
    int damageLevel = 0;
};

const TemporaryPetHandler& Boost() {
    return TemporaryItemManager::Instance()->PetHandler();
}

} // namespace

void PetShop::Describe(Fields& fields) {
    fields("petsDatabase", petsDatabase);
}

void PetShop::Initialise() {
    if (!BecomeSoleInstance(instance, *this)) return;
    JoinSaveSystem();
}

Pet& PetShop::GetCurrentPet() const {
    return Entry(Boost().IsActive() ? Boost().TemporaryPetIndex() : lastSelectedPet);
}

void PetShop::CreatePet() const {
    // The boost is ruled out before GetCurrentPet is asked, so the pet tested here is the selected
    // one and not the boost's.
    if (unlockSummonPet && !Boost().IsActive() && GetCurrentPet().Unlock()) CharacterBehaviour::Instance()->SummonPet();
}

void PetShop::CreateTemporaryPet() {
    // The boost has to be active already when this is called, or nothing appears.
    if (Boost().IsActive()) CharacterBehaviour::Instance()->SummonPet();
}

void PetShop::DestroyPet() {
    CharacterBehaviour::Instance()->UnsummonPet();
}

void PetShop::SetLastSelectedPet(int value, bool forcedUpdate) {
    const bool changed = lastSelectedPet != value;
    // Stored before CreatePet, which finds the pet to check through this field.
    lastSelectedPet = value;
    if (changed || forcedUpdate) CreatePet();
    // Runs even when the selection is unchanged, because BuyPet relies on it to store the new
    // unlock.
    SaveData();
}

void PetShop::SetUnlockPet(int index, bool value) {
    Entry(index).SetUnlock(value);
    unlockSummonPet = true;
}

bool PetShop::BuyPet(int selectedIndex, bool free) {
    if (selectedIndex < 0) {
        Log::Error("Питомец selectedIndex: {0} не существует.", selectedIndex);
        return false;
    }
    const Pet& pet = Entry(selectedIndex);
    // Payment is the last step that can refuse, so a refusal leaves ownership and selection as
    // they were.
    if (!free && !Pay(pet.Price(), "Недостаточно средств для покупки питомца.")) return false;

    // Unlocking comes first: CreatePet skips a locked pet, and the save made while selecting must
    // already include the unlock.
    SetUnlockPet(selectedIndex, true);
    // Forced because the bought pet may be selected already: index 0 is the selection from the
    // start, so buying that pet is no change, yet it must appear.
    SetLastSelectedPet(selectedIndex, true);
    if (free) {
        Log::Info("Питомец {} успешно разблокирован.", pet.NamePet());
    } else {
        PlayUpgradeEffect();
        Log::Info("Питомец {} успешно куплен.", pet.NamePet());
    }
    return true;
}

bool PetShop::BuyAttackSpeedUpgrade(int selectedIndex, bool free) {
    Pet& pet = Entry(selectedIndex);
    return BuyStep(pet.AttackSpeedUpgrades(), pet.AttackSpeedUpgradeLevel(), free,
                   {"Достигнут максимальный уровень улучшения скорости атаки.",
                    "Недостаточно средств для покупки улучшения скорости атаки.",
                    fmt::format("Улучшение скорости атаки для питомца {} успешно куплено.", pet.NamePet())},
                   [&pet] {
                       pet.IncrementAttackSpeedUpgrade();
                       // Raised after the climb, so listeners read the new cooldown, but before
                       // BuyStep saves.
                       OnAttackSpeedUpgrade.Raise();
                   });
}

bool PetShop::BuyDamageUpgrade(int selectedIndex, bool free) {
    Pet& pet = Entry(selectedIndex);
    return BuyStep(pet.DamageUpgrades(), pet.DamageUpgradeLevel(), free,
                   {"Достигнут максимальный уровень улучшения урона.",
                    "Недостаточно средств для покупки улучшения урона.",
                    fmt::format("Улучшение урона для питомца {} успешно куплено.", pet.NamePet())},
                   [&pet] {
                       // The level rises before the event, so a listener that calls GetDamage gets
                       // the new value.
                       pet.IncrementDamageUpgrade();
                       OnDamageUpgrade.Raise();
                   });
}

void PetShop::SaveData() {
    Saved().Save(SELECTION_KEY, lastSelectedPet);
    // Records are keyed by name and survive a reordering of the database; the selection is an
    // index and does not follow its pet.
    for (const auto& pet : Database().Pets()) {
        Saved().Save(pet->Name(),
                     PetSaveData{pet->Unlock(), pet->AttackSpeedUpgradeLevel(), pet->DamageUpgradeLevel()});
    }
}

void PetShop::LoadData() {
    for (const auto& pet : Database().Pets()) {
        const auto data = Saved().Load(pet->Name(), PetSaveData());
        pet->SetUnlock(data.unlock);
        pet->SetAttackSpeedUpgrade(data.attackSpeedLevel);
        pet->SetDamageUpgrade(data.damageLevel);
    }
    lastSelectedPet = OwnedSelection(Saved().Load(SELECTION_KEY, 0));
    // Not summoned here: the hero comes with the first world.
    for (const int premium : LockedPremiumEntries()) {
        // Selected by hand, since SetLastSelectedPet could summon a pet before the hero exists. If
        // several premium pets are still locked, the last one handled ends up selected.
        SetUnlockPet(premium, true);
        lastSelectedPet = premium;
        SaveData();
    }
    // Worked out last, once the saved records and the premium unlocks have settled what is owned.
    unlockSummonPet = OwnsAny();
}

} // namespace Skyhaul
