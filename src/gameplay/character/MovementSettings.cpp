#include "gameplay/character/MovementSettings.h"

#include "engine/content/Fields.h"

namespace Skyhaul {

void MovementSettings::Describe(Engine::Fields& fields) {
    fields("RotationSpeed", RotationSpeed);
    fields("MoveSpeed", MoveSpeed);
    fields("Acceleration", Acceleration);
    fields("AnimationMultiplier", AnimationMultiplier);
}

} // namespace Skyhaul
