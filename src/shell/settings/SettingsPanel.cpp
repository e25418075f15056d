/*
 * Fills the settings popup and turns its sliders and buttons into calls on Settings, RateUs and
 * the application. Show is the entry: it stores the two services, sets the sliders, attaches the
 * listeners and draws the switches. After each button's action the panel is redrawn from the
 * static getters of Settings, so it keeps no copy of the switch states.
 */
#include "shell/settings/SettingsPanel.h"

#include "engine/content/Fields.h"
#include "engine/platform/Application.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "monetisation/rating/RateUs.h"
#include "shell/settings/Settings.h"
#include "shell/settings/Switches.h"
#include "shell/startup/GameController.h"

namespace Skyhaul {

void SettingsPanel::Describe(Engine::Fields& fields) {
    fields("_musicSlider", _musicSlider);
    fields("_soundsSlider", _soundsSlider);
    fields("vibroButton", vibroButton);
    fields("_vibroHandleVibroRect", _vibroHandleVibroRect);
    fields("_vibroFillObject", _vibroFillObject);
    fields("_vibroHandleTMP", _vibroHandleTMP);
    fields("screenshakeButton", screenshakeButton);
    fields("_shakeHandleVibroRect", _shakeHandleVibroRect);
    fields("_shakeFillObject", _shakeFillObject);
    fields("_shakeHandleTMP", _shakeHandleTMP);
    fields("closeButton", closeButton);
    fields("privacyButton", privacyButton);
    fields("rateUsButton", rateUsButton);
    fields("_versionTMP", _versionTMP);
    fields("PrivacyPolicy", PrivacyPolicy);
}

void SettingsPanel::Show(Settings& settings, RateUs& rateUs, float musicValue, float soundsValue, bool vibro,
                         bool shake) {
    _settings = &settings;
    _rateUs = &rateUs;
    // Both sliders are placed before Listen attaches the handlers, so that showing the stored
    // volumes cannot count as a change and save them again.
    _musicSlider->SetValue(musicValue);
    _soundsSlider->SetValue(soundsValue);
    Listen();
    // Takes the switch offset from where the vibration handle stands now, on either side: at x =
    // -40 or 40 the offset is 40, so on is drawn at 40 and off at -40. It has to precede Draw,
    // which moves the handles by it. The shake handle uses the same offset, so both switches need
    // the same travel.
    _handleXSwithcing = std::abs(_vibroHandleVibroRect->AnchoredPosition().x);
    _versionTMP->SetText("v" + Engine::Application::Version() + (GameController::SecondVersion() ? "-2" : "-1"));
    Draw(vibro, shake);
}

void SettingsPanel::Listen() {
    _musicSlider->OnValueChanged.Add(this, [this](float value) { _settings->ChangeMusic(value, true); });
    _soundsSlider->OnValueChanged.Add(this, [this](float value) { _settings->ChangeSounds(value, true); });

    const auto wire = [this](Engine::Button& button, auto action) {
        // The action comes first, since Draw has to read the state after the toggle. WireWithClick
        // sounds the click after both.
        WireWithClick(button, *this, [this, action] {
            action();
            Draw(Settings::Vibrate(), Settings::Screenshake());
        });
    };
    wire(*vibroButton, [this] { _settings->ChangeVibro(); });
    wire(*screenshakeButton, [this] { _settings->ChangeScreenshake(); });
    wire(*rateUsButton, [this] { _rateUs->RateUsFromSettings(); });
    wire(*privacyButton, [this] { Engine::Application::OpenUrl(PrivacyPolicy); });
    wire(*closeButton, [this] { DestroyPopup(); });
}

void SettingsPanel::Draw(bool vibro, bool shake) const {
    DrawSwitch(*_vibroFillObject, *_vibroHandleVibroRect, *_vibroHandleTMP, vibro);
    DrawSwitch(*_shakeFillObject, *_shakeHandleVibroRect, *_shakeHandleTMP, shake);
    // Checked on every redraw, so the button goes as soon as a tap has made IsLoveIt true.
    rateUsButton->Object().SetActive(!_rateUs->IsLoveIt());
}

void SettingsPanel::DrawSwitch(Engine::SceneObject& fill, Engine::RectTransform& handle, Engine::Text& label,
                               bool isOn) const {
    fill.SetActive(isOn);
    SlideHandle(handle, _handleXSwithcing, isOn);
    label.SetText(isOn ? "ON" : "OFF");
}

} // namespace Skyhaul
