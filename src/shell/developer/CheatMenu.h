/*
 * Declares a component whose references come from authored fields and whose state is just two
 * flags and a slide distance. Initialise has to be called before the buttons do anything, since it
 * does the wiring. The private methods are the click handlers and the drawing that they share.
 */
#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace Engine {
class Button;
class Canvas;
class Image;
class InputField;
class RectTransform;
class Text;
} // namespace Engine

namespace Skyhaul {

class ChestOpener;
enum class CheatRarity;

/// The developers' panel behind a small button. It stays away unless the game's configuration includes it.
class CheatMenu final : public Engine::Component {
public:
    // With false it deactivates the whole object and returns early.
    void Initialise(bool isEnable);
    void SetInterfaceButton();

    // Static, so that AddMoney and AddKeys can be passed to AddTypedAmount as plain function
    // pointers.
    static void AddMoney(int amount);
    static void AddKeys(int amount);

private:
    void Describe(Engine::Fields& fields) override;
    void WireButtons();
    void WireRarity(Engine::Button& button, CheatRarity rarity, std::string_view label);
    void Open();
    void ToggleSkipAd();
    void AddTypedAmount(void (*add)(int)) const;
    void ShowInterface(bool isOn);
    void DrawSwitch(Engine::Image& image, Engine::RectTransform& handle, bool isOn) const;

    Engine::Ref<ChestOpener> _chestOpener;
    std::vector<Engine::Ref<Engine::Canvas>> _allCanvases; ///< What the interface switch hides.
    Engine::Ref<Engine::Canvas> _cheatCanvas;
    Engine::Ref<Engine::Image> _cheatMenuImage;
    Engine::Ref<Engine::SceneObject> _panel;
    Engine::Ref<Engine::InputField> _currencyInputField;
    Engine::Ref<Engine::Text> _setRarity;

    Engine::Ref<Engine::Image> _skipAdSwitchingImage;
    Engine::Ref<Engine::RectTransform> _handleSkipAdRect;
    Engine::Ref<Engine::Image> _interfaceSwitchingImage;
    Engine::Ref<Engine::RectTransform> _handleInterfaceRect;
    // Both colours default to white, so until they are authored only the handle tells on from off.
    Engine::Color _onColor = Engine::White;
    Engine::Color _offColor = Engine::White;

    Engine::Ref<Engine::Button> cheatButton;
    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<Engine::Button> skipAdButton;
    Engine::Ref<Engine::Button> interfaceButton;
    Engine::Ref<Engine::Button> moneyButton;
    Engine::Ref<Engine::Button> keysButton;
    Engine::Ref<Engine::Button> setRarityDefaultButton;
    Engine::Ref<Engine::Button> setRarityGreenButton;
    Engine::Ref<Engine::Button> setRarityBlueButton;
    Engine::Ref<Engine::Button> setRarityEpicButton;
    Engine::Ref<Engine::Button> setRarityGoldButton;
    Engine::Ref<Engine::Button> teleportToBoss;
    Engine::Ref<Engine::Button> teleportToExit;
    Engine::Ref<Engine::Button> teleportToHome;

    // How far a handle sits from the middle, taken from the interface switch in Initialise and
    // used for both.
    float _handleXSwithcing = 0.0f;
    // A copy of the game controller's setting, read once in Initialise and then changed along with
    // it.
    bool _skipAd = false;
    // Starts as true, so a first call of SetInterfaceButton hides the interface.
    bool _interfaceActive = true;
};

} // namespace Skyhaul
