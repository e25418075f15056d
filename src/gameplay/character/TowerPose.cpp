/*
 * Sets the money tower on its socket in LateUpdate and eases its lean towards a target made from
 * load and facing.
 */
#include "gameplay/character/TowerPose.h"

#include "engine/content/Fields.h"
#include "engine/scene/Time.h"
#include "gameplay/character/CharacterBehaviour.h"
#include "gameplay/character/CharacterInteraction.h"

namespace Skyhaul {

void TowerPose::Describe(Engine::Fields& fields) {
    fields("socket", socket);
    fields("maxLean", maxLean, Engine::AtLeast(0));
    fields("halfLeanWads", halfLeanWads, Engine::Above(0));
    fields("leanSpeed", leanSpeed, Engine::AtLeast(0));
}

void TowerPose::LateUpdate() {
    const CharacterBehaviour* const hero = CharacterBehaviour::Instance();
    if (!hero) return;
    const auto wads = static_cast<float>(hero->Interaction().MoneyInventory().GetCurrentTowerSlotIndex());
    // Nears 1 without reaching it: 50 wads give 0.5, 150 give 0.75. A positive halfLeanWads avoids
    // 0 / 0 when empty.
    const float load = wads / (wads + halfLeanWads);
    // Facing sideways or down gives 0. With 50 wads, z = 1 aims for 22 degrees and z = 0.5 for
    // 5.5.
    const float facingAway = Engine::Clamp01(hero->GetTransform().Forward().z);
    lean = Engine::Lerp(lean, maxLean * load * facingAway * facingAway, leanSpeed * Engine::Time::Delta());

    GetTransform().SetPosition(socket->Position());
    GetTransform().SetLocalRotation(Engine::AngleAxis(-lean, Engine::Right));
}

} // namespace Skyhaul
