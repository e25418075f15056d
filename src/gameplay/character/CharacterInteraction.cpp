/*
 * Sorts the triggers the hero enters by tag: money and items are collected at once, while
 * interactables and camps start a timed interaction. That interaction fills a slider frame by
 * frame in CustomUpdate and ends either completed or abandoned, by leaving the trigger or by its
 * object vanishing. The health bar is hidden for the duration. Key drops are passed on to the
 * wallet in two stages, when they take off and when they arrive. Initialise has to run before the
 * rest, since it creates the money inventory and stores the references used here.
 */
#include "gameplay/character/CharacterInteraction.h"

#include "engine/content/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "framework/audio/AudioController.h"
#include "framework/utilities/Collections.h"
#include "framework/utilities/PhysicsHelper.h"
#include "gameplay/character/CharacterBehaviour.h"
#include "gameplay/character/HealthbarBehaviour.h"
#include "gameplay/character/IInteractable.h"
#include "gameplay/drops/IDropableItem.h"
#include "gameplay/zones/HostageZone.h"
#include "gameplay/zones/MoneyPack.h"
#include "progression/vendors/Market.h"
#include "shell/camera/CameraController.h"
#include "shell/wallet/CurrenciesController.h"

namespace Skyhaul {
namespace {

namespace Audio = Orvelle::AudioController;
namespace Tags = Orvelle::PhysicsHelper;

constexpr int InitialMoneySlots = 20; ///< Until the market applies the capacity bought.

} // namespace

void CharacterInteraction::Describe(Engine::Fields& fields) {
    fields("canvasTransform", canvasTransform);
    fields("interactionCanvas", interactionCanvas);
    fields("interactionSlider", interactionSlider);
    fields("fillRate", fillRate, Engine::Above(0));
    fields("moneyTargetPoint", moneyTargetPoint);
}

void CharacterInteraction::Initialise(HealthbarBehaviour& bar, Engine::Transform& parent) {
    healthbarBehaviour = &bar;
    parentTransform = &parent;
    characterBehaviour = CharacterBehaviour::Instance();
    // Measured before the canvas is detached. From then on the canvas no longer inherits the
    // hero's movement or rotation, and CustomUpdate places it by this offset.
    defaultOffset = canvasTransform->Position() - parent.Position();
    canvasTransform->SetParent(nullptr);
    moneyInventory.emplace(Market::Instance()->GetMaxUpgradeSlots(), InitialMoneySlots);
}

void CharacterInteraction::OnTriggerEnter(Engine::Collider& other) {
    const std::string& tag = other.Object().Tag();
    if (tag == Tags::TAG_INTERACTABLE) {
        StartInteraction(other);
    } else if (tag == Tags::TAG_MONEYZONE) {
        if (auto* const pack = other.GetComponent<MoneyPack>())
            pack->CollectEntirePack(*moneyInventory, *moneyTargetPoint);
    } else if (tag == Tags::TAG_ITEM) {
        auto* const item = other.GetComponent<IDropableItem>();
        if (item && item->IsPickable(*characterBehaviour)) item->Pick(true);
    } else if (tag == Tags::TAG_HOSTAGEZONE) {
        if (auto* const camp = other.GetComponent<HostageZone>()) VisitCamp(*camp, other);
    }
}

void CharacterInteraction::OnTriggerExit(Engine::Collider& other) {
    // Leaving some other trigger must not cancel the current interaction, hence the comparison.
    if (isInteracting && other.GetComponent<IInteractable>() == currentInteractable) AbandonInteraction();
}

// A robbed camp does nothing. A rescued one hands over its items and then starts the interaction
// as well; any other must be secured first.
void CharacterInteraction::VisitCamp(HostageZone& camp, Engine::Collider& trigger) {
    if (camp.Status() == HostageZone::HostageStatus::Robbed) return;
    if (camp.Status() == HostageZone::HostageStatus::Rescued) {
        camp.ReleaseItemsToPlayer(*moneyInventory, *moneyTargetPoint);
    } else if (!camp.IsZoneSecured()) {
        return HostageZone::ShowFloatingTextRedMessage("Defeat all enemies first!");
    }
    StartInteraction(trigger);
}

void CharacterInteraction::StartInteraction(Engine::Collider& trigger) {
    auto* const point = trigger.GetComponent<IInteractable>();
    if (!point) return;
    // Entering a second interactable replaces the first and starts again from 0; leaving the first
    // one's trigger then changes nothing.
    currentInteractable = point;
    currentPlace = &trigger.Object();
    interactionCanvas->SetEnabled(true);
    interactionSlider->SetValue(0.0f);
    isInteracting = true;
    healthbarBehaviour->DisableBar();
}

void CharacterInteraction::CustomUpdate() {
    if (!isInteracting) return;
    // A drop that vanishes under his feet sends no trigger exit.
    if (!currentPlace || !currentPlace->IsActiveInHierarchy()) return AbandonInteraction();

    // The time needed is 1 / fillRate: at 0.5 the slider gains 0.5 a second and completes after
    // two seconds.
    interactionSlider->SetValue(interactionSlider->Value() + Engine::Time::Delta() * fillRate);
    canvasTransform->SetPositionAndRotation(parentTransform->Position() + defaultOffset,
                                            CameraController::MainCamera()->GetTransform().Rotation());
    if (interactionSlider->Value() >= 1.0f) CompleteInteraction();
}

// The reset comes last because it clears currentInteractable, which the call before it needs.
// Unlike an abandoned interaction, a completed one leaves the health bar hidden until
// EnableHealtBarAfterInteraction is called.
void CharacterInteraction::CompleteInteraction() {
    characterBehaviour->GetOffTransport();
    currentInteractable->OnInteractionComplete();
    ResetInteraction();
}

void CharacterInteraction::AbandonInteraction() {
    ResetInteraction();
    healthbarBehaviour->EnableBar();
}

void CharacterInteraction::ResetInteraction() {
    // This flag guards currentPlace too, which is left as it was and is overwritten by the next
    // start.
    isInteracting = false;
    interactionCanvas->SetEnabled(false);
    interactionSlider->SetValue(0.0f);
    currentInteractable = nullptr;
}

void CharacterInteraction::EnableHealtBarAfterInteraction() {
    healthbarBehaviour->EnableBar();
}

void CharacterInteraction::OnItemFlying(const IDropableItem& item) {
    if (item.DropType() == DropableItemType::Key)
        CurrenciesController::Instance()->Expect(CurrencyType::Key, item.DropAmount());
}

void CharacterInteraction::OnItemPicked(const IDropableItem& item, bool flown) {
    if (item.DropType() != DropableItemType::Key) return;
    CurrenciesController& wallet = *CurrenciesController::Instance();
    // Pass true only for a drop announced through OnItemFlying. Three keys in flight are expected
    // as 3 and received as 3 on arrival; keys picked up without a flight were never expected and
    // are simply added.
    if (flown) {
        wallet.Receive(CurrencyType::Key, item.DropAmount());
    } else {
        wallet.Add(CurrencyType::Key, item.DropAmount());
    }
    Audio::PlaySound(Orvelle::GetRandomItem(Audio::Sounds().keyPickUps), Audio::itemsVolume);
}

} // namespace Skyhaul
