/*
 * Passes the touch controls to the game controller as soon as this component is created; both
 * references must be authored.
 */
#include "shell/input/GameplaySceneInstaller.h"

#include "engine/content/Fields.h"
#include "shell/input/TouchControls.h"
#include "shell/startup/GameController.h"

namespace Skyhaul {

void GameplaySceneInstaller::Describe(Engine::Fields& fields) {
    fields("touchControls", touchControls);
    fields("gameController", gameController);
}

void GameplaySceneInstaller::InstallBindings() {
    gameController->Construct(*touchControls);
}

} // namespace Skyhaul
