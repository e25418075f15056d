#pragma once

#include "engine/scene/Component.h"
#include "gameplay/pets/PetCallbackType.h"

namespace Skyhaul {

class CharacterPetBase;

/// On a pet's model: hands the events of its clips to the pet.
class PetAnimationCallback final : public Engine::Component {
public:
    void Initialise(CharacterPetBase& pet);

    void OnHitCallback() { OnCallbackInvoked(PetCallbackType::Hit); }
    void OnHitFinishCallback() { OnCallbackInvoked(PetCallbackType::HitFinish); }
    void OnReloadFinishedCallback() { OnCallbackInvoked(PetCallbackType::ReloadFinished); }
    void OnCallbackInvoked(PetCallbackType type);

private:
    void OnMessage(std::string_view name) override;

    Engine::Ref<CharacterPetBase> characterPetBase;
};

} // namespace Skyhaul
