/*
 * Runs a boost from reward to expiry: the base class holds the shared cycle, and the pet and
 * weapon handlers supply its start and end. GiveReward puts a timer indicator in the HUD and calls
 * Begin; when the countdown raises its event, OnTimerEnded clears the active flag and calls End.
 * While that flag is set, a further reward is ignored and DropOnGround does nothing.
 */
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

void TemporaryItemHandler::DropNearHero(DropableItemType type, DropClaim& item) {
    constexpr float PickUpDelay = 0.5f;
    // The old drop is withdrawn before its claim is overwritten; afterwards nothing here could
    // reach it.
    item.TakeBack();
    const Engine::Vec3 hero = CharacterBehaviour::Instance()->GetTransform().Position();
    item = DropClaim(Drop::DropItem({type, 1}, hero, Engine::Zero, DropFallingStyle::Default, PickUpDelay));
}

void TemporaryItemHandler::GiveReward() {
    if (std::exchange(_isActive, true)) return;
    Engine::Ref<TemporaryTimerIndictator>& indicator = Indicator();
    // An indicator left from an earlier boost would lose its last reference here once the new one
    // is stored.
    if (indicator) indicator->Object().Destroy();
    indicator = indicatorPrefab->Instantiate(&UIController::Instance()->RightTopIndicators())
                    .GetComponent<TemporaryTimerIndictator>();
    // Subscribed before the countdown starts, so that its end cannot be missed.
    indicator->OnTimerEnded.Add(this, &TemporaryItemHandler::OnTimerEnded);
    indicator->Initialise(Duration());
    Begin();
}

void TemporaryItemHandler::OnTimerEnded() {
    Indicator()->OnTimerEnded.RemoveAll(this);
    // Cleared first, so the boost already counts as over while End runs.
    _isActive = false;
    End();
}

void TemporaryPetHandler::Describe(Engine::Fields& fields) {
    // The base call adds indicatorPrefab, which GiveReward needs.
    TemporaryItemHandler::Describe(fields);
    fields("temporaryPetIndex", temporaryPetIndex, Engine::AtLeast(0));
    fields("petDuration", petDuration, Engine::AtLeast(0));
}

// Must run before a pet boost ends, since End reads the shop through this pointer.
void TemporaryPetHandler::Initialise(PetShop& shop) {
    petShop = &shop;
}

void TemporaryPetHandler::Begin() {
    PetShop::CreateTemporaryPet();
}

void TemporaryPetHandler::End() {
    PetShop::DestroyPet();
    // The shop's own last selection is handed back to it once the temporary pet is gone.
    petShop->SetLastSelectedPet(petShop->LastSelectedPet(), true);
}

void TemporaryWeaponHandler::Describe(Engine::Fields& fields) {
    TemporaryItemHandler::Describe(fields);
    fields("temporaryWeaponData", temporaryWeaponData);
    fields("weaponDuration", weaponDuration, Engine::AtLeast(0));
}

void TemporaryWeaponHandler::Initialise() {
    BecomeSoleInstance(instance, *this);
}

void TemporaryWeaponHandler::Begin() {
    CharacterBehaviour::Instance()->SetTemporaryWeapon(temporaryWeaponData);
}

// The handler keeps no record of the earlier weapon and leaves that to the character.
void TemporaryWeaponHandler::End() {
    CharacterBehaviour::Instance()->RestorePreviousWeapon();
}

} // namespace Skyhaul
