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
    /// Arms and dresses the newly spawned hero with the levels read at the start.
    void LoadUpgrades();

    bool BuyWeaponUpgrade(bool free);
    bool BuyProtectionUpgrade(ProtectionType type, bool free);

    const Ladder& WeaponUpgrades() const { return weapon; }
    const Ladder& HeaddressUpgrades() const { return headdress; }
    const Ladder& TorsoUpgrades() const { return torso; }
    const Ladder& BootsUpgrades() const { return boots; }

    int CurrentWeaponLevel() const { return currentWeaponLevel; }
    int CurrentHeaddressLevel() const { return currentHeaddressLevel; }
    int CurrentTorsoLevel() const { return currentTorsoLevel; }
    int CurrentBootsLevel() const { return currentBootsLevel; }

    void SaveData() override;
    void LoadData() override;

private:
    void Describe(Engine::Fields& fields) override;
    bool BuySpecificProtectionUpgrade(const Ladder& upgrades, int& currentLevel, std::string_view upgradeName,
                                      bool free);

    static inline Engine::Ref<Armory> instance;

    LadderOf<WeaponUpgrade> weapon;
    LadderOf<HeaddressUpgrade> headdress;
    LadderOf<TorsoUpgrade> torso;
    LadderOf<BootsUpgrade> boots;
    int currentWeaponLevel = 0;
    int currentHeaddressLevel = 0;
    int currentTorsoLevel = 0;
    int currentBootsLevel = 0;
};

} // namespace Skyhaul
