/*
 * Stages the opening of the first zone's gate at a level-up. Initialise subscribes only when
 * SecondVersion() holds, the player is below StagedLevel and the zone is found; the event then
 * starts a routine that takes control from the player, shows the gate and gives control back.
 */
#include "gameplay/zones/LevelUpGateSequence.h"

#include "engine/core/Log.h"
#include "gameplay/character/CharacterBehaviour.h"
#include "gameplay/character/ExperienceSystem.h"
#include "gameplay/zones/UnlockerZone.h"
#include "gameplay/zones/Zone.h"
#include "gameplay/zones/ZoneManager.h"
#include "shell/camera/CameraController.h"
#include "shell/levels/LevelController.h"
#include "shell/startup/GameController.h"

namespace Skyhaul {
namespace {

// Seconds.
constexpr float CameraTravel = 2.25f;
constexpr float BridgeSlide = 1.5f;
constexpr float LastLook = 1.0f;

} // namespace

void LevelUpGateSequence::Initialise() {
    if (!GameController::SecondVersion() || CharacterBehaviour::Instance()->Experience().CurrentLevel() >= StagedLevel)
        return;

    const Zone* firstZone = LevelController::ZoneManager()->FindZoneByNumber(0);
    if (!firstZone) return Engine::Log::Error("LevelUpGateSequence: не найдены ворота");
    unlocker = &firstZone->Unlocker();
    LevelController::OnPlayerLevelUpEvent.Add(this, &LevelUpGateSequence::OnPlayerLevelUp);
}

void LevelUpGateSequence::OnPlayerLevelUp() {
    // Unsubscribing first makes this a single showing: later level-ups start no second routine.
    LevelController::OnPlayerLevelUpEvent.RemoveAll(this);
    StartRoutine(ShowGateOpening());
}

Engine::Routine LevelUpGateSequence::ShowGateOpening() {
    CameraController::EnableCameraWithTransform(CameraType::GAME_SLOW, unlocker->GetTransform());
    CharacterBehaviour::Instance()->Disable();
    co_await Engine::Seconds(CameraTravel);
    // Told only after the camera has had 2.25 s to travel; the two waits that follow hold the view
    // for another 2.5 s.
    unlocker->OnPlayerLevelUp();
    co_await Engine::Seconds(BridgeSlide);
    co_await Engine::Seconds(LastLook);
    CameraController::EnableCamera(CameraType::GAME);
    CharacterBehaviour::Instance()->Activate(true);
}

} // namespace Skyhaul
