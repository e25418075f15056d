#pragma once

#include "engine/scene/Component.h"
#include "gameplay/character/MoneyInventory.h"

#include <optional>

namespace Engine {
class Canvas;
class Slider;
} // namespace Engine

namespace Skyhaul {

class CharacterBehaviour;
class HealthbarBehaviour;
class HostageZone;
class IDropableItem;
class IInteractable;

/// What the hero does with the triggers he walks into, by their tag, and the money on his back.
class CharacterInteraction final : public Engine::Component {
public:
    void Initialise(HealthbarBehaviour& bar, Engine::Transform& parent);
    void CustomUpdate();

    void SetAvailableSlots(int slots) { moneyInventory->SetAvailableSlots(slots); }
    void EnableHealtBarAfterInteraction();
    void OnItemFlying(const IDropableItem& item); ///< A drop of keys is expected by the wallet from now on.
    /// Credits a drop of keys, out of what was expected when it flew here.
    void OnItemPicked(const IDropableItem& item, bool flown);

    Skyhaul::MoneyInventory& MoneyInventory() { return *moneyInventory; }
    Engine::Transform& MoneyTargetPoint() const { return *moneyTargetPoint; }
    bool IsInteracting() const { return isInteracting; }

private:
    void Describe(Engine::Fields& fields) override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    void VisitCamp(HostageZone& camp, Engine::Collider& trigger);
    void StartInteraction(Engine::Collider& trigger);
    void CompleteInteraction();
    void AbandonInteraction();
    void ResetInteraction();

    Engine::Ref<Engine::Transform> canvasTransform;
    Engine::Ref<Engine::Canvas> interactionCanvas;
    Engine::Ref<Engine::Slider> interactionSlider;
    float fillRate = 1.0f;                           ///< Share of the slider filled per second.
    Engine::Ref<Engine::Transform> moneyTargetPoint; ///< The foot of the tower.

    Engine::Ref<CharacterBehaviour> characterBehaviour;
    std::optional<Skyhaul::MoneyInventory> moneyInventory;
    Engine::Ref<HealthbarBehaviour> healthbarBehaviour;
    Engine::Ref<Engine::Transform> parentTransform;
    Engine::Vec3 defaultOffset = Engine::Zero; ///< Of the canvas from the hero.
    Engine::Ref<IInteractable> currentInteractable;
    Engine::Ref<Engine::SceneObject> currentPlace; ///< Its object.
    bool isInteracting = false;
};

} // namespace Skyhaul
