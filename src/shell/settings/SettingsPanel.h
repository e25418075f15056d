/*
 * Declares the settings popup: references to its widgets, filled through Describe, and the two
 * services that its buttons act on, which arrive with Show. Until Show has run those services are
 * unset, and the listeners that use them are not yet attached.
 */
#pragma once

#include "shell/popups/Popup.h"

namespace Engine {
class Button;
class RectTransform;
class Slider;
class Text;
} // namespace Engine

namespace Skyhaul {

class RateUs;
class Settings;

class SettingsPanel final : public Popup {
public:
    SettingsPanel() : Popup(PopupsName::SETTINGS) {}

    void Show(Settings& settings, RateUs& rateUs, float musicValue, float soundsValue, bool vibro, bool shake);

private:
    void Describe(Engine::Fields& fields) override;
    void Listen();
    // Changes the widgets and none of the panel's own fields, hence const.
    void Draw(bool vibro, bool shake) const;
    void DrawSwitch(Engine::SceneObject& fill, Engine::RectTransform& handle, Engine::Text& label, bool isOn) const;

    Engine::Ref<Engine::Slider> _musicSlider;
    Engine::Ref<Engine::Slider> _soundsSlider;
    Engine::Ref<Engine::Button> vibroButton;
    Engine::Ref<Engine::RectTransform> _vibroHandleVibroRect;
    Engine::Ref<Engine::SceneObject> _vibroFillObject;
    Engine::Ref<Engine::Text> _vibroHandleTMP;
    Engine::Ref<Engine::Button> screenshakeButton;
    Engine::Ref<Engine::RectTransform> _shakeHandleVibroRect;
    Engine::Ref<Engine::SceneObject> _shakeFillObject;
    Engine::Ref<Engine::Text> _shakeHandleTMP;
    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<Engine::Button> privacyButton;
    Engine::Ref<Engine::Button> rateUsButton;
    Engine::Ref<Engine::Text> _versionTMP;
    std::string PrivacyPolicy; ///< The page's address.

    // Distance of a switch handle from the middle, never negative. Show measures it once, and both
    // switches use it.
    float _handleXSwithcing = 0.0f;
    // Lent by the caller of Show and dereferenced unchecked by the listeners.
    Engine::Ref<Settings> _settings;
    Engine::Ref<RateUs> _rateUs;
};

} // namespace Skyhaul
