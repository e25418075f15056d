/*
 * Sells pets, and two upgrades for whichever pet is being viewed. Initialise greets the player,
 * adds the attack speed and damage offers, then hands the shop and the purchase of a pet to the
 * catalogue base through Open. The offers hold no pet of their own: they ask for the viewed index
 * at each drawing and each purchase.
 */
#include "progression/panels/PetShopPanel.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "progression/panels/EntryPicker.h"
#include "progression/panels/UpgradeUI.h"
#include "progression/vendors/PetShop.h"
#include "progression/vendors/points/InteractPetShop.h"

namespace Skyhaul {

void PetShopPanel::Describe(Engine::Fields& fields) {
    CataloguePanel::Describe(fields);
    // This and the next three keys fill members inherited from the catalogue base, under the names
    // that the pet shop's content uses.
    fields("petUI", picker);
    fields("petPanel", pickerPage);
    fields("switchToPetButton", switchToPickerButton);
    fields("petUpgradeName", entryName);
    fields("attackSpeedUpgradeUI", attackSpeedUpgradeUI);
    fields("damageUpgradeUI", damageUpgradeUI);
}

void PetShopPanel::Initialise(InteractBase& opener) {
    const auto* interactPetShop =
        Attach<InteractPetShop>(opener, "InteractBase не является InteractPetShop в InteractPetShop.");
    if (!interactPetShop) return;
    Greet(interactPetShop->TraderAnimator());
    PetShop* petShop = PetShop::Instance();
    if (!petShop) return Engine::Log::Error("PetShop.Instance не установлен.");

    AddOffer({attackSpeedUpgradeUI, "reward_petshop_atkspd",
              [this, petShop] {
                  // Looked up on every call, so after a switch from pet 0 to pet 2 the same row
                  // reports the ladder and level of pet 2.
                  const Pet& viewed = petShop->Entry(ViewedIndex());
                  return StandingOn(viewed.AttackSpeedUpgrades(), viewed.AttackSpeedUpgradeLevel());
              },
              [this, petShop](bool free) { return petShop->BuyAttackSpeedUpgrade(ViewedIndex(), free); }});
    AddOffer({damageUpgradeUI, "reward_petshop_damage",
              [this, petShop] {
                  const Pet& viewed = petShop->Entry(ViewedIndex());
                  return StandingOn(viewed.DamageUpgrades(), viewed.DamageUpgradeLevel());
              },
              [this, petShop](bool free) { return petShop->BuyDamageUpgrade(ViewedIndex(), free); }});
    // BuyPet takes the index passed to it, unlike the two rows, which ask ViewedIndex()
    // themselves.
    Open(*petShop, "reward_petshop_softcurrency", [petShop](int index) { return petShop->BuyPet(index, false); });
}

void PetShopPanel::Activate() {
    PetShop::PlayerInteractPetShop();
    TeachPurchase(TrainingType::PETSHOP_PURCHASE);
}

} // namespace Skyhaul
