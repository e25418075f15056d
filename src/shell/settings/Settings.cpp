/*
 * Holds the music and sound volumes and the vibration and screen-shake switches, applies the
 * volumes to the mixer and keeps all four under one save key. Initialise loads them, pushes them
 * to the audio side and registers for saving, so the SaveController must be ready first. Later
 * changes come from the settings panel through the Change methods, which update the field and
 * write the whole record to the cache.
 */
#include "shell/settings/Settings.h"

#include "engine/audio/AudioMixer.h"
#include "engine/content/Fields.h"
#include "engine/ui/Button.h"
#include "framework/audio/AudioController.h"
#include "monetisation/rating/RateUs.h"
#include "shell/popups/UIFactory.h"
#include "shell/save/SaveController.h"
#include "shell/settings/SettingsPanel.h"

namespace Skyhaul {
namespace {

constexpr std::string_view SaveKey = "Settings.Data";
constexpr std::string_view _musicTag = "MusicVolume";
constexpr std::string_view _sfxTag = "SFXVolume";

// Decibels.
constexpr float Silence = -80.0f;
// The top of the music range lies 10 dB below that of the sounds, so equal slider values leave
// music the quieter.
constexpr float LoudestMusic = -10.0f;
constexpr float LoudestSounds = 0.0f;

struct SettingsSaveData {
    float musicValue = 1.0f;
    float soundsValue = 1.0f;
    bool vibro = true;
    bool screenshake = true;

    void Describe(Engine::RecordFields& fields) {
        fields("musicValue", musicValue);
        fields("soundsValue", soundsValue);
        fields("vibro", vibro);
        fields("screenshake", screenshake);
    }
};

} // namespace

void Settings::Describe(Engine::Fields& fields) {
    fields("_rateUs", _rateUs);
    fields("button", button);
    fields("_audioCurve", _audioCurve);
    fields("_audioMixer", _audioMixer);
}

void Settings::Initialise() {
    LoadData();
    // The values have just come from the cache, so they go to the mixer without being written
    // back.
    ChangeMusic(_musicValue, false);
    ChangeSounds(_soundsValue, false);
    // Hands over the function rather than its result, which would be fixed at this moment.
    Orvelle::AudioController::SetVibrationSetting(Vibrate);
    button->OnClick.Add(this, &Settings::OnClickSettings);
    SaveController::Instance()->RegisterSaveable(*this);
}

void Settings::ChangeMusic(float volume, bool needSave) {
    _musicValue = volume;
    SetVolume(_musicTag, volume, LoudestMusic);
    if (needSave) SaveData();
}

void Settings::ChangeSounds(float volume, bool needSave) {
    _soundsValue = volume;
    SetVolume(_sfxTag, volume, LoudestSounds);
    if (needSave) SaveData();
}

void Settings::ChangeVibro() {
    _vibro = !_vibro;
    SaveData();
}

void Settings::ChangeScreenshake() {
    _screenshake = !_screenshake;
    SaveData();
}

void Settings::OnClickSettings() {
    UIFactory::Instance()->CreatePopup(PopupsName::SETTINGS, CanvasParentName::DEFAULT, {this, &Settings::FillPanel},
                                       true, true);
    Orvelle::AudioController::PlayClick();
}

void Settings::SaveData() {
    // Reaches the cache only; the file is written by the SaveController's next flush.
    SaveController::Instance()->Settings().Save(SaveKey,
                                                SettingsSaveData{_musicValue, _soundsValue, _vibro, _screenshake});
}

void Settings::LoadData() {
    const auto saved = SaveController::Instance()->Settings().Load(SaveKey, SettingsSaveData());
    // A stored volume outside 0 to 1 is pulled to the nearer end, so 1.4 loads as 1.
    _musicValue = Engine::Clamp01(saved.musicValue);
    _soundsValue = Engine::Clamp01(saved.soundsValue);
    _vibro = saved.vibro;
    _screenshake = saved.screenshake;
    // Set last, so that Vibrate and Screenshake go from their default of true straight to the
    // loaded values.
    loaded = this;
}

void Settings::SetVolume(std::string_view parameter, float volume, float loudest) {
    // The curve's result picks a point between silence and the loudest level: 0.5 gives -45 dB for
    // music (-80 to -10) and -40 dB for sounds (-80 to 0).
    _audioMixer->SetFloat(parameter, Engine::Lerp(Silence, loudest, _audioCurve.Evaluate(volume)));
}

void Settings::FillPanel(IPopup& popup) {
    if (auto* panel = dynamic_cast<SettingsPanel*>(&popup))
        panel->Show(*this, *_rateUs, _musicValue, _soundsValue, _vibro, _screenshake);
}

} // namespace Skyhaul
