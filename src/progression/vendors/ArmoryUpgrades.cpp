#include "progression/vendors/ArmoryUpgrades.h"

#include "engine/content/Fields.h"
#include "engine/render/Mesh.h"
#include "gameplay/character/BaseCharacterGraphics.h"
#include "gameplay/character/CharacterBehaviour.h"
#include "gameplay/weapons/WeaponData.h"

namespace Skyhaul {

using namespace Engine;

void WeaponUpgrade::ApplyUpgrade() const {
    CharacterBehaviour& hero = *CharacterBehaviour::Instance();
    hero.SetWeaponPower(power);
    if (weaponData) hero.SetGun(weaponData, false, false, false);
}

void WeaponUpgrade::Describe(Fields& fields) {
    Upgrade::Describe(fields);
    fields("power", power, AtLeast(0));
    fields("weaponData", weaponData);
}

void ProtectionUpgrade::Describe(Fields& fields) {
    Upgrade::Describe(fields);
    fields("armor", armor, AtLeast(0));
    fields("meshModel", meshModel);
}

void HeaddressUpgrade::ApplyUpgrade() const {
    CharacterBehaviour& hero = *CharacterBehaviour::Instance();
    hero.SetArmor(ProtectionType::Headdress, armor);
    hero.Graphics().SetArmorMesh(ArmorPart::Headdress, meshModel);
}

void TorsoUpgrade::ApplyUpgrade() const {
    CharacterBehaviour& hero = *CharacterBehaviour::Instance();
    hero.SetArmor(ProtectionType::Torso, armor);
    hero.Graphics().SetArmorMesh(ArmorPart::Torso, meshModel);
    hero.Graphics().SetArmorMesh(ArmorPart::Gloves, meshGlovesModel);
}

void TorsoUpgrade::Describe(Fields& fields) {
    ProtectionUpgrade::Describe(fields);
    fields("meshGlovesModel", meshGlovesModel);
}

void BootsUpgrade::ApplyUpgrade() const {
    CharacterBehaviour& hero = *CharacterBehaviour::Instance();
    hero.SetArmor(ProtectionType::Boots, armor);
    hero.Graphics().SetArmorMesh(ArmorPart::Boots, meshModel);
    hero.Graphics().SetArmorMesh(ArmorPart::Legs, meshLegsModel);
}

void BootsUpgrade::Describe(Fields& fields) {
    ProtectionUpgrade::Describe(fields);
    fields("meshLegsModel", meshLegsModel);
}

} // namespace Skyhaul
