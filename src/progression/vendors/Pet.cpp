/*
 * Describes the content fields of pets and their upgrade steps, and states what the pet list must
 * satisfy.
 */
#include "progression/vendors/Pet.h"

#include "engine/content/Fields.h"
#include "engine/content/Template.h"
#include "engine/render/Sprite.h"

namespace Skyhaul {

void PetAttackSpeedUpgrade::Describe(Engine::Fields& fields) {
    // The base version is not virtual, so the price is described only through this explicit call.
    Upgrade::Describe(fields);
    fields("attackSpeedValue", attackSpeedValue, Engine::AtLeast(0));
}

void PetDamageUpgrade::Describe(Engine::Fields& fields) {
    Upgrade::Describe(fields);
    fields("damageValue", damageValue, Engine::AtLeast(0));
}

void Pet::Describe(Engine::Fields& fields) {
    fields("namePet", title);
    fields("prefabPet", prefab);
    fields("spritePet", picture);
    // Values at level 0; the first entry of the list below is level 1.
    fields("petAttackSpeedUpgradeZero", attackSpeed.zero);
    fields("petAttackSpeedUpgrades", attackSpeed.steps, Engine::NotEmpty());
    fields("petDamageUpgradeZero", damage.zero);
    fields("petDamageUpgrades", damage.steps, Engine::NotEmpty());
    CatalogueEntry::Describe(fields);
}

void PetsDatabase::Describe(Engine::Fields& fields) {
    fields("pets", pets);
    fields.Check(!pets.empty(), "at least one pet");
    // PetShop saves each pet under its name, so two equal names would share one record.
    fields.Check(HaveOwnNames(pets), "pets of different names, which are their save keys");
}

} // namespace Skyhaul
