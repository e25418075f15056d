/*
 * Registers the character's own components, from movement and enemy detection to the health bar,
 * in a single call. RegisterComponents runs it after the shell's and before the weapons'.
 */
#include "app/components/Components.h"

#include "engine/content/ComponentTypes.h"
#include "gameplay/character/AimRingBehavior.h"
#include "gameplay/character/ArmorMeshHandler.h"
#include "gameplay/character/CharacterBehaviour.h"
#include "gameplay/character/CharacterGraphics.h"
#include "gameplay/character/CharacterInteraction.h"
#include "gameplay/character/CharacterMovement.h"
#include "gameplay/character/EnemyDetector.h"
#include "gameplay/character/ExperienceSystem.h"
#include "gameplay/character/HealthbarBehaviour.h"
#include "gameplay/character/TowerPose.h"

namespace Skyhaul {

void RegisterCharacterComponents() {
    // A new character component needs its name in this list as well as its include above, or
    // templates will not know it.
    Engine::ComponentTypes::Register<AimRingBehavior, ArmorMeshHandler, CharacterBehaviour, CharacterGraphics,
                                     CharacterInteraction, CharacterMovement, EnemyDetector, ExperienceSystem,
                                     HealthbarBehaviour, TowerPose>();
}

} // namespace Skyhaul
