#pragma once

#include "progression/vendors/Armor.h"
#include "progression/vendors/ArmoryUpgrades.h"
#include "progression/vendors/Ladder.h"
#include "progression/vendors/Vendor.h"

namespace Skyhaul {

/// Sells the weapon and the three pieces of armour. It is closed in the second balance mode.
class Armory final : public Vendor {
public:
    static Armory* Instance() { return instance; }

    static inline Engine::Event<> OnPlayerInteract; ///< Its panel is shown.
    static void PlayerInteractArmory() { OnPlayerInteract.Raise(); }

    void Initialise();
    /// Arms and dresses the newly spawned hero from the save.
    void LoadUpgrades();

    bool BuyWeaponUpgrade(bool free);
    bool BuyProtectionUpgrade(ProtectionType type, bool free);

    const Ladder& WeaponUpgrades() const { return weapon; }
    const Ladder& HeaddressUpgrades() const { return headdress; }
    const Ladder& TorsoUpgrades() const { return torso; }
    const Ladder& BootsUpgrades() const { return boots; }

    int CurrentWeaponLevel() const { return weapon.Level(); }
    int CurrentHeaddressLevel() const { return headdress.Level(); }
    int CurrentTorsoLevel() const { return torso.Level(); }
    int CurrentBootsLevel() const { return boots.Level(); }

    void SaveData() override;
    void LoadData() override;

private:
    void Describe(Engine::Fields& fields) override;
    bool BuySpecificProtectionUpgrade(Ladder& upgrades, std::string_view upgradeName, bool free);

    static inline Engine::Ref<Armory> instance;

    LadderOf<WeaponUpgrade> weapon;
    LadderOf<HeaddressUpgrade> headdress;
    LadderOf<TorsoUpgrade> torso;
    LadderOf<BootsUpgrade> boots;
};

} // namespace Skyhaul
