/*
 * Drives a panel of cheats: adding coins and keys, choosing the rarity for the chest opener,
 * teleporting the hero, and switching adverts and the interface. Initialise decides whether the
 * menu exists for the player and, if so, wires each button to a small handler. The two switches
 * keep their state in a flag here and are redrawn through DrawSwitch after a change.
 */
#include "shell/developer/CheatMenu.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "gameplay/character/CharacterBehaviour.h"
#include "progression/chests/ChestOpener.h"
#include "shell/settings/Switches.h"
#include "shell/startup/GameController.h"
#include "shell/wallet/CurrenciesController.h"

#include <charconv>

namespace Skyhaul {
namespace {

/// 0 unless the text is one whole number, give or take spaces and a plus sign.
int AmountIn(std::string_view text) {
    // With nothing but spaces and plus signs the search finds no position, and `min` then removes
    // the whole text instead of running past its end.
    text.remove_prefix(std::min(text.find_first_not_of(" +"), text.size()));
    // When nothing is left, the search yields `npos`, and adding 1 wraps it to 0, which gives an
    // empty text.
    text = text.substr(0, text.find_last_not_of(' ') + 1);
    int amount = 0;
    // Parsing has to reach the end, so "+25 " gives 25 but "25a" gives 0. A number too large for
    // an int also gives 0, since `from_chars` then leaves `amount` untouched.
    return std::from_chars(text.begin(), text.end(), amount).ptr == text.end() ? amount : 0;
}

} // namespace

void CheatMenu::Describe(Engine::Fields& fields) {
    fields("_chestOpener", _chestOpener);
    fields("_allCanvases", _allCanvases);
    fields("_cheatCanvas", _cheatCanvas);
    fields("_cheatMenuImage", _cheatMenuImage);
    fields("_panel", _panel);
    fields("_currencyInputField", _currencyInputField);
    fields("_setRarity", _setRarity);
    fields("_skipAdSwitchingImage", _skipAdSwitchingImage);
    fields("_handleSkipAdRect", _handleSkipAdRect);
    fields("_interfaceSwitchingImage", _interfaceSwitchingImage);
    fields("_handleInterfaceRect", _handleInterfaceRect);
    fields("_onColor", _onColor);
    fields("_offColor", _offColor);
    fields("cheatButton", cheatButton);
    fields("closeButton", closeButton);
    fields("skipAdButton", skipAdButton);
    fields("interfaceButton", interfaceButton);
    fields("moneyButton", moneyButton);
    fields("keysButton", keysButton);
    fields("setRarityDefaultButton", setRarityDefaultButton);
    fields("setRarityGreenButton", setRarityGreenButton);
    fields("setRarityBlueButton", setRarityBlueButton);
    fields("setRarityEpicButton", setRarityEpicButton);
    fields("setRarityGoldButton", setRarityGoldButton);
    fields("teleportToBoss", teleportToBoss);
    fields("teleportToExit", teleportToExit);
    fields("teleportToHome", teleportToHome);
}

void CheatMenu::Initialise(bool isEnable) {
    Object().SetActive(isEnable);
    _cheatCanvas->SetEnabled(isEnable);
    // A disabled menu stops here, with no button wired and no switch measured.
    if (!isEnable) return;
    _panel->SetActive(false);
    // Measured before the first DrawSwitch, which needs it to place a handle. The absolute value
    // makes it irrelevant on which side the handle was authored, and the one distance serves both
    // switches.
    _handleXSwithcing = std::abs(_handleInterfaceRect->AnchoredPosition().x);
    // Starts from the game's present setting, so that the first click reverses what is really in
    // force.
    _skipAd = GameController::AdBlock();
    DrawSwitch(*_skipAdSwitchingImage, *_handleSkipAdRect, _skipAd);
    WireButtons();
}

void CheatMenu::SetInterfaceButton() {
    ShowInterface(!_interfaceActive);
}

void CheatMenu::AddMoney(int amount) {
    CurrenciesController::Instance()->Add(CurrencyType::Coin, amount);
    Engine::Log::Info("Добавлено монет: {}", amount);
}

void CheatMenu::AddKeys(int amount) {
    CurrenciesController::Instance()->Add(CurrencyType::Key, amount);
    Engine::Log::Info("Добавлено ключей: {}", amount);
}

void CheatMenu::WireButtons() {
    WireWithClick(*cheatButton, *this, [this] { Open(); });
    WireWithClick(*closeButton, *this, [this] { _panel->SetActive(false); });
    WireWithClick(*skipAdButton, *this, [this] { ToggleSkipAd(); });
    WireWithClick(*interfaceButton, *this, [this] { SetInterfaceButton(); });
    WireWithClick(*moneyButton, *this, [this] { AddTypedAmount(AddMoney); });
    WireWithClick(*keysButton, *this, [this] { AddTypedAmount(AddKeys); });
    WireWithClick(*teleportToBoss, *this, [] { CharacterBehaviour::Instance()->TeleportToBoss(); });
    WireWithClick(*teleportToExit, *this, [] { CharacterBehaviour::Instance()->TeleportInExit(); });
    WireWithClick(*teleportToHome, *this, [] { CharacterBehaviour::Instance()->TeleportToHome(); });
    WireRarity(*setRarityDefaultButton, CheatRarity::Default, "DEFAULT");
    WireRarity(*setRarityGreenButton, CheatRarity::Uncommon, "GREEN");
    WireRarity(*setRarityBlueButton, CheatRarity::Rare, "BLUE");
    WireRarity(*setRarityEpicButton, CheatRarity::Epic, "PURPLE");
    WireRarity(*setRarityGoldButton, CheatRarity::Legendary, "GOLD");
}

// The handler keeps `label` as a view and reads it at each click, so the text must outlive the
// button; the string literals passed by WireButtons do.
void CheatMenu::WireRarity(Engine::Button& button, CheatRarity rarity, std::string_view label) {
    WireWithClick(button, *this, [this, rarity, label] {
        _chestOpener->SetCheatRarity(rarity);
        _setRarity->SetText(label);
    });
}

void CheatMenu::Open() {
    _panel->SetActive(true);
    // Opening the panel always brings the interface back, even if it was hidden before.
    ShowInterface(true);
}

void CheatMenu::ToggleSkipAd() {
    _skipAd = !_skipAd;
    GameController::Instance()->SetAdBlock(_skipAd);
    DrawSwitch(*_skipAdSwitchingImage, *_handleSkipAdRect, _skipAd);
}

// Shared by the coin and key buttons, which differ only in the function they pass. Zero, negative
// and unreadable input is ignored and left in the field.
void CheatMenu::AddTypedAmount(void (*add)(int)) const {
    const int amount = AmountIn(_currencyInputField->GetText());
    if (amount <= 0) return;
    add(amount);
    // Guards against a repeated click: after 250 has been added the field reads "0", which the
    // test above turns away.
    _currencyInputField->SetText("0");
}

void CheatMenu::ShowInterface(bool isOn) {
    _interfaceActive = isOn;
    DrawSwitch(*_interfaceSwitchingImage, *_handleInterfaceRect, isOn);
    // The listed canvases are switched as a whole, while `_cheatMenuImage` is switched separately
    // below.
    for (const auto& canvas : _allCanvases) canvas->SetEnabled(isOn);
    _cheatMenuImage->SetEnabled(isOn);
}

void CheatMenu::DrawSwitch(Engine::Image& image, Engine::RectTransform& handle, bool isOn) const {
    image.SetColor(isOn ? _onColor : _offColor);
    SlideHandle(handle, _handleXSwithcing, isOn);
}

} // namespace Skyhaul
