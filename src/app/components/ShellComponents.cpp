/*
 * Registers what frames the play: start-up, saving and currencies, then the interface, then input
 * and camera, then advertising. Within the game's own areas RegisterComponents calls this one
 * first.
 */
#include "app/components/Components.h"

#include "engine/content/ComponentTypes.h"
#include "monetisation/ads/AdHandler.h"
#include "monetisation/ads/RewardButtonState.h"
#include "progression/tutorial/Training.h"
#include "shell/camera/CameraController.h"
#include "shell/camera/FaceCameraWhenVisible.h"
#include "shell/hud/TeleportButtonHandler.h"
#include "shell/hud/UIController.h"
#include "shell/input/GameplaySceneInstaller.h"
#include "shell/input/TouchControls.h"
#include "shell/popups/UIFactory.h"
#include "shell/save/SaveController.h"
#include "shell/startup/FirstSceneLoader.h"
#include "shell/startup/GameController.h"
#include "shell/wallet/CurrenciesController.h"

namespace Skyhaul {

void RegisterShellComponents() {
    using Engine::ComponentTypes::Register;
    Register<FirstSceneLoader, GameController, SaveController, CurrenciesController, Training>();
    // CurrenciesPageUI comes from a header with another name, as RewardedAdViewer does two lines
    // below, so neither is found by looking for a matching include.
    Register<UIFactory, UIController, CurrenciesPageUI, TeleportButtonHandler>();
    Register<TouchControls, GameplaySceneInstaller, CameraController, FaceCameraWhenVisible>();
    Register<AdHandler, RewardedAdViewer, RewardButtonState>();
}

} // namespace Skyhaul
