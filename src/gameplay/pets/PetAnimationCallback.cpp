/*
 * Translates animation event names into callback types and passes them to one pet, which
 * Initialise must set before the first event arrives.
 */
#include "gameplay/pets/PetAnimationCallback.h"

#include "gameplay/pets/CharacterPetBase.h"

namespace Skyhaul {

void PetAnimationCallback::Initialise(CharacterPetBase& pet) {
    characterPetBase = &pet;
}

void PetAnimationCallback::OnCallbackInvoked(PetCallbackType type) {
    characterPetBase->OnAnimatorCallback(type);
}

// Names other than these three are ignored.
void PetAnimationCallback::OnMessage(std::string_view name) {
    if (name == "OnHitCallback") OnHitCallback();
    if (name == "OnHitFinishCallback") OnHitFinishCallback();
    if (name == "OnReloadFinishedCallback") OnReloadFinishedCallback();
}

} // namespace Skyhaul
