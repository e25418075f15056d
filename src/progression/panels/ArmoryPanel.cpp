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

void ArmoryPanel::Initialise(InteractBase& opener) {
    const auto* interactArmory =
        Attach<InteractArmory>(opener, "InteractBase не является InteractArmory в ArmoryPanel.");
    if (!interactArmory) return;
    Greet(interactArmory->TraderAnimator());

    Armory& armory = *Armory::Instance();
    const auto standing = [](const Ladder& ladder) { return [&ladder] { return StandingOn(ladder); }; };
    const auto buyArmor = [&armory](ProtectionType type) {
        return [&armory, type](bool free) { return armory.BuyProtectionUpgrade(type, free); };
    };
    AddOffer({weaponUpgradeUI, "reward_armory_weapon", standing(armory.WeaponUpgrades()),
              [&armory](bool free) { return armory.BuyWeaponUpgrade(free); }});
    AddOffer({headdressUpgradeUI, "reward_armory_headdress", standing(armory.HeaddressUpgrades()),
              buyArmor(ProtectionType::Headdress)});
    AddOffer(
        {torsoUpgradeUI, "reward_armory_torso", standing(armory.TorsoUpgrades()), buyArmor(ProtectionType::Torso)});
    AddOffer(
        {bootsUpgradeUI, "reward_armory_boots", standing(armory.BootsUpgrades()), buyArmor(ProtectionType::Boots)});
    FillRows();
}

void ArmoryPanel::Activate() {
    Armory::PlayerInteractArmory();
    if (IsLearnt(TrainingType::ARMORY_UPGRADE)) return;
    LeadTo(weaponUpgradeUI->BuyButton(), [this] { FinishLesson(TrainingType::ARMORY_UPGRADE); });
}

} // namespace Skyhaul
