#include "progression/vendors/Armory.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/services/SaveFile.h"
#include "shell/startup/GameController.h"
#include "shell/startup/SoleInstance.h"

namespace Skyhaul {

using namespace Engine;

namespace {

constexpr std::string_view SAVE_KEY = "Armory.Data.Levels";

struct ArmorySaveData {
    void Describe(RecordFields& fields) {
        fields("weaponLevel", weaponLevel);
        fields("headdressLevel", headdressLevel);
        fields("torsoLevel", torsoLevel);
        fields("bootsLevel", bootsLevel);
    }

    int weaponLevel = 0;
    int headdressLevel = 0;
    int torsoLevel = 0;
    int bootsLevel = 0;
};

} // namespace

void Armory::Describe(Fields& fields) {
    fields("weaponUpgradeZero", weapon.zero);
    fields("weaponUpgrades", weapon.steps, NotEmpty());
    fields("headdressUpgradeZero", headdress.zero);
    fields("headdressUpgrades", headdress.steps, NotEmpty());
    fields("torsoUpgradeZero", torso.zero);
    fields("torsoUpgrades", torso.steps, NotEmpty());
    fields("bootsUpgradeZero", boots.zero);
    fields("bootsUpgrades", boots.steps, NotEmpty());
}

void Armory::Initialise() {
    if (BecomeSoleInstance(instance, *this) && !GameController::SecondVersion()) JoinSaveSystem();
}

void Armory::LoadUpgrades() {
    if (GameController::SecondVersion()) return;
    weapon.Apply(currentWeaponLevel);
    headdress.Apply(currentHeaddressLevel);
    torso.Apply(currentTorsoLevel);
    boots.Apply(currentBootsLevel);
}

bool Armory::BuyWeaponUpgrade(bool free) {
    return BuyStep(weapon, currentWeaponLevel, free,
                   {"Достигнут максимальный уровень улучшения оружия.",
                    "Недостаточно валюты для покупки улучшения оружия.",
                    fmt::format("Улучшение оружия на уровне {0} успешно приобретено.", currentWeaponLevel + 1)},
                   [this] { weapon.Climb(currentWeaponLevel); });
}

bool Armory::BuyProtectionUpgrade(ProtectionType type, bool free) {
    switch (type) {
    case ProtectionType::Headdress:
        return BuySpecificProtectionUpgrade(headdress, currentHeaddressLevel, "Headdress", free);
    case ProtectionType::Torso: return BuySpecificProtectionUpgrade(torso, currentTorsoLevel, "Torso", free);
    case ProtectionType::Boots: return BuySpecificProtectionUpgrade(boots, currentBootsLevel, "Boots", free);
    }
    Log::Error("Неверный тип защиты.");
    return false;
}

bool Armory::BuySpecificProtectionUpgrade(const Ladder& upgrades, int& currentLevel, std::string_view upgradeName,
                                          bool free) {
    return BuyStep(upgrades, currentLevel, free,
                   {fmt::format("Достигнут максимальный уровень улучшения {}.", upgradeName),
                    fmt::format("Недостаточно валюты для покупки улучшения {}.", upgradeName),
                    fmt::format("Улучшение {0} на уровне {1} успешно приобретено.", upgradeName, currentLevel + 1)},
                   [&upgrades, &currentLevel] { upgrades.Climb(currentLevel); });
}

void Armory::SaveData() {
    Saved().Save(SAVE_KEY,
                 ArmorySaveData{currentWeaponLevel, currentHeaddressLevel, currentTorsoLevel, currentBootsLevel});
}

void Armory::LoadData() {
    const auto data = Saved().Load(SAVE_KEY, ArmorySaveData());
    currentWeaponLevel = weapon.Clamp(data.weaponLevel);
    currentHeaddressLevel = headdress.Clamp(data.headdressLevel);
    currentTorsoLevel = torso.Clamp(data.torsoLevel);
    currentBootsLevel = boots.Clamp(data.bootsLevel);
}

} // namespace Skyhaul
