#pragma once

#include "engine/content/Asset.h"
#include "engine/core/Curve.h"
#include "engine/scene/Component.h"
#include "shell/save/ISaveable.h"

namespace Engine {
class AudioMixer;
class Button;
} // namespace Engine

namespace Skyhaul {

class IPopup;
class RateUs;

/// The player's four preferences.
class Settings final : public Engine::Component, public ISaveable {
public:
    // Both are on until the settings have loaded.
    static bool Vibrate() { return !loaded || loaded->_vibro; }
    static bool Screenshake() { return !loaded || loaded->_screenshake; }

    void Initialise();
    // Volumes run from 0 to 1.
    void ChangeMusic(float volume, bool needSave);
    void ChangeSounds(float volume, bool needSave);
    void ChangeVibro();
    void ChangeScreenshake();
    void OnClickSettings();

    void SaveData() override;
    void LoadData() override;

private:
    void Describe(Engine::Fields& fields) override;
    void SetVolume(std::string_view parameter, float volume, float loudest);
    void FillPanel(IPopup& popup);

    static inline Engine::Ref<Settings> loaded;

    Engine::Ref<RateUs> _rateUs;
    Engine::Ref<Engine::Button> button;
    Engine::Curve _audioCurve; ///< From a slider's value to a share of the mixer's range.
    Engine::Asset<Engine::AudioMixer> _audioMixer;

    float _musicValue = 1.0f;
    float _soundsValue = 1.0f;
    bool _vibro = true;
    bool _screenshake = true;
};

} // namespace Skyhaul
