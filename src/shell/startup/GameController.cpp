/*
 * Starts the services of the scene in eight steps, which FirstSceneLoader calls one per frame, and
 * moves the game on to its next level. The services are references filled in Describe, and each
 * step calls Initialise on its own group. The order carries the dependencies: the save cache opens
 * first, the interface listens before the wallet loads, and the player and world come after the
 * vendors. Nothing here checks a reference before using it, so each must be assigned in the scene.
 */
#include "shell/startup/GameController.h"

#include "engine/content/Fields.h"
#include "framework/GlobalTimerTick.h"
#include "framework/Initialiser.h"
#include "framework/effects/FloatingTextController.h"
#include "framework/effects/ParticlesController.h"
#include "monetisation/ads/AdHandler.h"
#include "monetisation/boosts/TemporaryItemManager.h"
#include "monetisation/rating/RateUs.h"
#include "progression/chests/ChestMaster.h"
#include "progression/tutorial/Training.h"
#include "progression/vendors/Armory.h"
#include "progression/vendors/Garage.h"
#include "progression/vendors/Market.h"
#include "progression/vendors/PetShop.h"
#include "shell/developer/CheatMenu.h"
#include "shell/hud/UIController.h"
#include "shell/levels/GameSettings.h"
#include "shell/levels/LevelController.h"
#include "shell/popups/UIFactory.h"
#include "shell/save/SaveController.h"
#include "shell/settings/Settings.h"
#include "shell/wallet/CurrenciesController.h"

namespace Skyhaul {

void GameConfiguration::Describe(Engine::Fields& fields) {
    fields("secondVersion", secondVersion);
    fields("cheatMenuIncluded", cheatMenuIncluded);
    fields("adBlock", adBlock);
}

void GameController::Describe(Engine::Fields& fields) {
    Engine::Asset<GameConfiguration> authored; // Copied, since the cheat menu changes a switch.
    fields("configuration", authored);
    // Without an authored asset the defaults stay, with all three switches false.
    if (authored) configuration = *authored;

    fields("settings", settings);
    fields("_initialiser", _initialiser);
    fields("_globalTimerTick", _globalTimerTick);
    fields("_particlesController", _particlesController);
    fields("_floatingTextController", _floatingTextController);
    fields("_bakerContainer", _bakerContainer);
    fields("_cheatMenu", _cheatMenu);
    fields("_saveController", _saveController);
    fields("_training", _training);
    fields("_uiController", _uiController);
    fields("_currenciesController", _currenciesController);
    fields("_uiFactory", _uiFactory);
    fields("_settings", _settings);
    fields("_armory", _armory);
    fields("_chestMaster", _chestMaster);
    fields("_market", _market);
    fields("_garage", _garage);
    fields("_petShop", _petShop);
    fields("_rateUs", _rateUs);
    fields("_adHandler", _adHandler);
    fields("_temporaryItemManager", _temporaryItemManager);
}

void GameController::InitialiseSaveAndTraining() {
    // The step numbers in these log lines are plain text. They match the table in FirstSceneLoader
    // only as long as both are changed together.
    Engine::Log::Info("Step 1: Save elves are hard at work...");
    // Comes before every other service, because the wallet and the settings reach the cache
    // through SaveController's instance in their own Initialise.
    _saveController->Initialise();
    _training->Initialise();
}

void GameController::InitialiseModules() {
    Engine::Log::Info("Step 2: Herding rogue modules...");
    _initialiser->Initialise();
    _globalTimerTick->Initialise();
}

void GameController::InitialiseUI() {
    Engine::Log::Info("Step 3: Painting buttons and sliders...");
    _uiController->Initialise(_currenciesController); // Ahead of the wallet, so that it hears the loaded amounts.
    _uiFactory->Initialise();
}

void GameController::InitialiseGameplay() {
    Engine::Log::Info("Step 4: Gluing the player pieces together...");
    // Loading the wallet raises a change event for each currency, which is how the interface
    // started in the step before gets its first amounts.
    _currenciesController->Initialise();
    _particlesController->Initialise();
    _floatingTextController->Inititalise();
    // Loads the preferences from the cache. Until this line Vibrate and Screenshake answer true,
    // whatever the player has stored.
    _settings->Initialise();
    // `controls` is null until Construct is called, so that has to happen before this step.
    LevelController::Initialise(settings, *controls, *_bakerContainer);
}

// By now the cache is open and the wallet holds its loaded amounts, so a vendor can use either
// while it starts.
void GameController::InitialiseVendors() {
    Engine::Log::Info("Step 5: Virtual merchants are setting up shop...");
    _armory->Initialise();
    _chestMaster->Initialise();
    _market->Initialise();
    _garage->Initialise();
    _petShop->Initialise();
}

void GameController::InitialiseTemporaryItems() {
    Engine::Log::Info("Step 6: Stashing temporary treasures...");
    // Receives the pet shop after the vendors' step has initialised it, so the two steps cannot be
    // swapped freely.
    _temporaryItemManager->Initialise(*_petShop);
}

void GameController::InitialiseLevel() {
    Engine::Log::Info("Step 7: Summoning mystical realms...");
    // The player exists before the world is loaded, and both need LevelController::Initialise from
    // the gameplay step.
    LevelController::SpawnPlayer();
    LevelController::LoadCurrentWorld();
}

// The advert mediation itself is already running, since FirstSceneLoader waits for it before the
// first step. What starts here is the game's side of it.
void GameController::InitialiseSdk() {
    Engine::Log::Info("Step 8: Summoning ancient SDK rituals...");
    _rateUs->Initialise();
    _adHandler->Initialise();
    // Called whether or not the menu is included; the flag is passed on for the menu to act upon.
    _cheatMenu->Initialise(configuration.cheatMenuIncluded);
}

void GameController::LoadNextLevel() {
    LevelController::PlayerExitLevelEvent(); // First, so that it reports the world just finished.
    LevelController::IncrementSavedWorld();
    // Loading runs as a routine over several frames, so it starts only after the saved world has
    // been advanced.
    StartRoutine(LevelController::LoadNextWorld());
}

} // namespace Skyhaul
