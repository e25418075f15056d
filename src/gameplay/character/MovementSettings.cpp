/*
 * Lists the movement values under their content names, with zero as the lower bound of all four.
 */
#include "gameplay/character/MovementSettings.h"

#include "engine/content/Fields.h"

namespace Skyhaul {

void MovementSettings::Describe(Engine::Fields& fields) {
    fields("RotationSpeed", RotationSpeed, Engine::AtLeast(0));
    fields("MoveSpeed", MoveSpeed, Engine::AtLeast(0));
    fields("Acceleration", Acceleration, Engine::AtLeast(0));
    fields("AnimationMultiplier", AnimationMultiplier, Engine::AtLeast(0));
}

} // namespace Skyhaul
