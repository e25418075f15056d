/*
 * Restores the hero's health on each trigger entry, whichever collider came in.
 */
#include "gameplay/zones/SafeZone.h"

#include "gameplay/character/CharacterBehaviour.h"

namespace Skyhaul {

void SafeZone::OnTriggerEnter(Engine::Collider& /*other*/) {
    CharacterBehaviour::Instance()->RestoreHealth(true);
}

} // namespace Skyhaul
