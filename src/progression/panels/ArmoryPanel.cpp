/*
 * Offers the armory's weapon, headdress, torso and boots upgrades, each in a row of its own. An
 * offer joins the row, an advert's name and two closures, one that tells where the player stands
 * on the ladder and one that buys the next step. The closures ask the armory anew at each call, so
 * no level is kept here. Opening the panel also starts the upgrade lesson if it is still unlearnt.
 */
#include "progression/panels/ArmoryPanel.h"

#include "engine/content/Fields.h"
#include "progression/panels/UpgradeUI.h"
#include "progression/vendors/Armory.h"
#include "progression/vendors/points/InteractArmory.h"

namespace Skyhaul {

void ArmoryPanel::Describe(Engine::Fields& fields) {
    VendorPanel::Describe(fields);
    fields("weaponUpgradeUI", weaponUpgradeUI);
    fields("headdressUpgradeUI", headdressUpgradeUI);
    fields("torsoUpgradeUI", torsoUpgradeUI);
    fields("bootsUpgradeUI", bootsUpgradeUI);
}

// Without a matching opener it returns before any offer is added. The rows are filled last, once
// all four offers are in place.
void ArmoryPanel::Initialise(InteractBase& opener) {
    const auto* interactArmory =
        Attach<InteractArmory>(opener, "InteractBase не является InteractArmory в ArmoryPanel.");
    if (!interactArmory) return;
    Greet(interactArmory->TraderAnimator());

    Armory& armory = *Armory::Instance();
    const auto standing = [&armory](const Ladder& ladder, int (Armory::*level)() const) {
        // Holds the ladder by reference and the level as a getter, so a call after a purchase sees
        // the new level.
        return [&armory, &ladder, level] { return StandingOn(ladder, (armory.*level)()); };
    };
    const auto buyArmor = [&armory](ProtectionType type) {
        return [&armory, type](bool free) { return armory.BuyProtectionUpgrade(type, free); };
    };
    AddOffer({weaponUpgradeUI, "reward_armory_weapon", standing(armory.WeaponUpgrades(), &Armory::CurrentWeaponLevel),
              [&armory](bool free) { return armory.BuyWeaponUpgrade(free); }});
    AddOffer({headdressUpgradeUI, "reward_armory_headdress",
              standing(armory.HeaddressUpgrades(), &Armory::CurrentHeaddressLevel),
              buyArmor(ProtectionType::Headdress)});
    AddOffer({torsoUpgradeUI, "reward_armory_torso", standing(armory.TorsoUpgrades(), &Armory::CurrentTorsoLevel),
              buyArmor(ProtectionType::Torso)});
    AddOffer({bootsUpgradeUI, "reward_armory_boots", standing(armory.BootsUpgrades(), &Armory::CurrentBootsLevel),
              buyArmor(ProtectionType::Boots)});
    FillRows();
}

void ArmoryPanel::Activate() {
    Armory::PlayerInteractArmory();
    if (IsLearnt(TrainingType::ARMORY_UPGRADE)) return;
    // The lesson ends through the action tied to the weapon row's buy button.
    LeadTo(weaponUpgradeUI->BuyButton(), [this] { FinishLesson(TrainingType::ARMORY_UPGRADE); });
}

} // namespace Skyhaul
