#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace Orvelle {
class FloatingTextController;
class GlobalTimerTick;
class Initialiser;
class ParticlesController;
} // namespace Orvelle

namespace Skyhaul {

class AdHandler;
class Armory;
class CheatMenu;
class ChestMaster;
class CurrenciesController;
class GameSettings;
class Garage;
class IPlayerControls;
class Market;
class PetShop;
class RateUs;
class SaveController;
class Settings;
class TemporaryItemManager;
class Training;
class UIController;
class UIFactory;

/// The switches in `content/game.json`.
struct GameConfiguration {
    void Describe(Engine::Fields& fields);

    bool secondVersion = false;
    bool cheatMenuIncluded = false;
    bool adBlock = false;
};

/// Knows every service of the scene and starts each in its turn. Later steps rely on the earlier ones.
class GameController final : public Engine::Component {
public:
    static GameController* Instance() { return instance; }
    /// The balance mode: false has the armory and gates paid with keys, true has chests, gear and hero levels.
    static bool SecondVersion() { return instance && instance->configuration.secondVersion; }
    /// Whether rewarded adverts succeed at once, unseen.
    static bool AdBlock() { return instance && instance->configuration.adBlock; }

    void Construct(IPlayerControls& playerControls) { controls = &playerControls; }
    void Initialise() { instance = this; }

    // The steps of the start-up, in their order.
    void InitialiseSaveAndTraining();
    void InitialiseModules();
    void InitialiseUI();
    void InitialiseGameplay();
    void InitialiseVendors();
    void InitialiseTemporaryItems();
    void InitialiseLevel();
    void InitialiseSdk();

    void LoadNextLevel();
    RateUs& GetRateUs() const { return *_rateUs; }
    void SetAdBlock(bool value) { configuration.adBlock = value; }

private:
    void Describe(Engine::Fields& fields) override;

    static inline Engine::Ref<GameController> instance;

    GameConfiguration configuration;
    Engine::Asset<GameSettings> settings;
    IPlayerControls* controls = nullptr;

    Engine::Ref<Orvelle::Initialiser> _initialiser;
    Engine::Ref<Orvelle::GlobalTimerTick> _globalTimerTick;
    Engine::Ref<Orvelle::ParticlesController> _particlesController;
    Engine::Ref<Orvelle::FloatingTextController> _floatingTextController;
    Engine::Ref<Engine::Transform> _bakerContainer; ///< The parent of the level root and the hero.
    Engine::Ref<CheatMenu> _cheatMenu;
    Engine::Ref<SaveController> _saveController;
    Engine::Ref<Training> _training;
    Engine::Ref<UIController> _uiController;
    Engine::Ref<CurrenciesController> _currenciesController;
    Engine::Ref<UIFactory> _uiFactory;
    Engine::Ref<Settings> _settings;
    Engine::Ref<Armory> _armory;
    Engine::Ref<ChestMaster> _chestMaster;
    Engine::Ref<Market> _market;
    Engine::Ref<Garage> _garage;
    Engine::Ref<PetShop> _petShop;
    Engine::Ref<RateUs> _rateUs;
    Engine::Ref<AdHandler> _adHandler;
    Engine::Ref<TemporaryItemManager> _temporaryItemManager;
};

} // namespace Skyhaul
