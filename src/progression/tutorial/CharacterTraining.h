#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "progression/tutorial/Training.h"

namespace Skyhaul {

class CharacterInteraction;
class HandAnimated;
class PathVisualizer;
class UIFactory;
class VendorPoint;
class Zone;

/// Leads a new player from step to step. Panels complete their own steps and then call `NextTraining`.
class CharacterTraining final : public Engine::Component {
public:
    /// At the start of each world. Only the first call replays an unfinished first haul; all arm the current step.
    void Initialise(PathVisualizer& pathVisualizer, CharacterInteraction& characterInteraction);
    void NextTraining();

private:
    bool IsDone(TrainingType step) const { return _training->IsTrainingComplete(step); }
    void Complete(TrainingType step);
    void ResetUnfinishedHaul();
    void Disarm();
    void SwitchTradePoints() const;
    void ArmNextStep();

    void LeadToMarket();
    void LeadToVendor(const Engine::Component& vendor, VendorPoint& point, Engine::Event<>& onInteract,
                      TrainingType step);
    void HandleMarketInteract();
    void AwaitFullInventory();
    void HandleInventoryFull();
    void PointAtSummonButton();
    void HandleOnClickSummonTransport();

    void FollowZone(int number);
    void HandlePlayerEnterZone();
    void HandlePlayerExitZone();
    Engine::Routine Track();
    void TrackOnce();
    void StopTracking();
    void LeadTo(const Engine::Component* goal);

    Engine::Ref<PathVisualizer> _pathVisualizer;
    Engine::Ref<CharacterInteraction> _characterInteraction;
    Engine::Ref<Zone> _zone;
    Engine::Ref<Training> _training;
    Engine::Ref<UIFactory> _uiFactory;
    Engine::Ref<HandAnimated> _handAnimated;
    Engine::RoutineHandle _trackingCoroutine;
    Engine::Event<>* awaitedVendor = nullptr; ///< The static event of the vendor that the line leads to.
    bool isInitialized = false;
};

} // namespace Skyhaul
