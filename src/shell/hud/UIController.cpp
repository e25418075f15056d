/*
 * Sets up the HUD in one call: Initialise registers the shared instance, connects the currency
 * counters to the wallet, prepares the teleport button and fits the safe areas. Until then
 * Instance() has nothing to return.
 */
#include "shell/hud/UIController.h"

#include "engine/content/Fields.h"
#include "engine/ui/Canvas.h"
#include "shell/hud/TeleportButtonHandler.h"

namespace Skyhaul {

void UIController::Describe(Engine::Fields& fields) {
    fields("_currenciesPageUI", _currenciesPageUI);
    fields("_teleportButtonHandler", _teleportButtonHandler);
    fields("_notchSaveArea", _notchSaveArea);
    fields("rightTopIndicators", rightTopIndicators);
    fields("rightBottomButtons", rightBottomButtons);
    fields("buttonsCanvas", buttonsCanvas);
}

void UIController::Initialise(CurrenciesController* currenciesController) {
    instance = this;
    _currenciesPageUI->AddListeners(currenciesController);
    _teleportButtonHandler->Initialise();
    RefreshSafeAreas();
}

void UIController::RefreshSafeAreas() {
    _notchSaveArea.Refresh();
}

void UIController::ShowButtons(bool shown) {
    // Only the canvas is switched, so the objects on it stay active.
    buttonsCanvas->SetEnabled(shown);
}

} // namespace Skyhaul
