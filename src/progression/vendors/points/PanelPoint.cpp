/*
 * Opens the popup when the interaction completes, and hands control back when the panel closes.
 * The hero is disabled in between whether or not the optional poses are set. Closing does not move
 * the hero back to where he stood.
 */
#include "progression/vendors/points/PanelPoint.h"

#include "engine/content/Fields.h"
#include "gameplay/character/CharacterBehaviour.h"
#include "shell/camera/CameraController.h"
#include "shell/popups/UIFactory.h"

namespace Skyhaul {

void PanelPoint::Describe(Engine::Fields& fields) {
    fields("cameraPoint", cameraPoint);
    fields("characterPoint", characterPoint);
}

void PanelPoint::OnInteractionComplete() {
    // Passed as a callback, because the panel can be found only on the popup's own object.
    const auto initialise = [this](IPopup& popup) { InitialisePanel(popup.PopupObject()); };
    UIFactory::Instance()->CreatePopup(PopupName(), CanvasParentName::INTERACT, initialise, true, false);

    if (cameraPoint) CameraController::EnableCameraWithTransform(CameraType::CUSTOM, *cameraPoint);
    CharacterBehaviour& hero = *CharacterBehaviour::Instance();
    if (characterPoint) hero.SetPositionAndRotation(characterPoint->Position(), characterPoint->Rotation());
    hero.Disable();
}

void PanelPoint::OnClose() {
    // Tests the same condition as the opening, so a point without a camera pose never switches
    // cameras.
    if (cameraPoint) CameraController::EnableCamera(CameraType::GAME);
    CharacterBehaviour& hero = *CharacterBehaviour::Instance();
    hero.Activate(true);
    hero.ActivateAgent();
}

} // namespace Skyhaul
