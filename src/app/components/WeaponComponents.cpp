/*
 * Registers the weapons and the bullets they fire, and with them the pets and vehicles, which have
 * no registration function of their own. Something added under the pets or vehicles folders
 * therefore belongs here.
 */
#include "app/components/Components.h"
#include "engine/content/ComponentTypes.h"
#include "gameplay/pets/FlyingDronePet.h"
#include "gameplay/pets/MeleePet.h"
#include "gameplay/pets/PetAnimationCallback.h"
#include "gameplay/pets/PetEnemyDetector.h"
#include "gameplay/vehicles/CharacterTransportUFO.h"
#include "gameplay/weapons/GrenadeLauncherBehavior.h"
#include "gameplay/weapons/MeleeWeaponBehaviour.h"
#include "gameplay/weapons/MinigunBehaviour.h"
#include "gameplay/weapons/PistolBehaviour.h"
#include "gameplay/weapons/ShotgunBehaviour.h"
#include "gameplay/weapons/TeslaGunBehaviour.h"
#include "gameplay/weapons/bullets/GrenadeBulletBehaviour.h"
#include "gameplay/weapons/bullets/SimpleBulletBehaviour.h"
#include "gameplay/weapons/bullets/TeslaBulletBehaviour.h"

namespace Skyhaul {

void RegisterWeaponComponents() {
    using Engine::ComponentTypes::Register;
    Register<MeleeWeaponBehaviour, PistolBehaviour, ShotgunBehaviour, MinigunBehaviour, TeslaGunBehaviour,
             GrenadeLauncherBehavior>();
    Register<SimpleBulletBehaviour, LaserBulletBehaviour, GrenadeBulletBehaviour, TeslaBulletBehaviour>();
    // RangedPet has no header of its own name above, and neither do LaserBulletBehaviour and
    // CharacterTransport in the neighbouring calls; all three are declared through the other
    // includes.
    Register<MeleePet, RangedPet, FlyingDronePet, PetEnemyDetector, PetAnimationCallback>();
    Register<CharacterTransport, CharacterTransportUFO>();
}

} // namespace Skyhaul
