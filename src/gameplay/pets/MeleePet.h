#pragma once

#include "gameplay/pets/CharacterPetBase.h"

namespace Skyhaul {

/// Runs up to an enemy and bites.
class MeleePet final : public CharacterPetBase {
public:
    void OnAnimatorCallback(PetCallbackType type) override;
};

} // namespace Skyhaul
