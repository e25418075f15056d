#include "monetisation/boosts/TemporaryItemHandlers.h"

#include "engine/content/Fields.h"
#include "engine/content/Template.h"
#include "gameplay/character/CharacterBehaviour.h"
#include "gameplay/drops/Drop.h"
#include "gameplay/weapons/WeaponData.h"
#include "monetisation/boosts/TemporaryTimerIndictator.h"
#include "progression/vendors/PetShop.h"
#include "shell/hud/UIController.h"
#include "shell/startup/SoleInstance.h"

namespace Skyhaul {

void TemporaryItemHandler::Describe(Engine::Fields& fields) {
    fields("indicatorPrefab", indicatorPrefab);
}

void TemporaryItemHandler::DropOnGround() {
    constexpr float PickUpDelay = 0.5f;
    if (_isActive) return;
    lastDrop.TakeBack();
    const Engine::Vec3 hero = CharacterBehaviour::Instance()->GetTransform().Position();
    lastDrop = DropClaim(Drop::DropItem({dropType, 1}, hero, Engine::Zero, DropFallingStyle::Default, PickUpDelay));
}

void TemporaryItemHandler::GiveReward() {
    if (std::exchange(_isActive, true)) return;
    if (timerIndicator) timerIndicator->Object().Destroy();
    timerIndicator = indicatorPrefab->Instantiate(&UIController::Instance()->RightTopIndicators())
                         .GetComponent<TemporaryTimerIndictator>();
    timerIndicator->OnTimerEnded.Add(this, &TemporaryItemHandler::OnTimerEnded);
    Begin();
    timerIndicator->Initialise(duration);
}

void TemporaryItemHandler::OnTimerEnded() {
    _isActive = false;
    End();
}

void TemporaryPetHandler::Describe(Engine::Fields& fields) {
    TemporaryItemHandler::Describe(fields);
    fields("temporaryPetIndex", temporaryPetIndex);
    fields("petDuration", duration);
}

void TemporaryPetHandler::Initialise(PetShop& shop) {
    petShop = &shop;
}

void TemporaryPetHandler::Begin() {
    PetShop::CreateTemporaryPet();
}

void TemporaryPetHandler::End() {
    PetShop::DestroyPet();
    petShop->SetLastSelectedPet(petShop->LastSelectedPet(), true);
}

void TemporaryWeaponHandler::Describe(Engine::Fields& fields) {
    TemporaryItemHandler::Describe(fields);
    fields("temporaryWeaponData", temporaryWeaponData);
    fields("weaponDuration", duration);
}

void TemporaryWeaponHandler::Initialise() {
    BecomeSoleInstance(instance, *this);
}

void TemporaryWeaponHandler::Begin() {
    CharacterBehaviour::Instance()->SetTemporaryWeapon(temporaryWeaponData);
}

void TemporaryWeaponHandler::End() {
    CharacterBehaviour::Instance()->RestorePreviousWeapon();
}

} // namespace Skyhaul
