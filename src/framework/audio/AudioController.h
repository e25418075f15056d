#pragma once

#include "framework/audio/AudioCase.h"

#include <functional>

namespace Engine {
class SceneObject;
}

/// The audio service: four sources that all short sounds share, the game's clips, and the two vibrations.
namespace Orvelle::AudioController {

// The volume that each kind of caller passes.
inline constexpr float characterVolume = 0.7f;
inline constexpr float uiVolume = 0.3f;
inline constexpr float enemyVolumeNormal = 0.5f;
inline constexpr float enemyVolumeLow = 0.35f;
inline constexpr float itemsVolume = 0.3f;

inline constexpr int AUDIO_SOURCES_AMOUNT = 4;

/// `target` gets the sources.
void Init(const Engine::Asset<AudioSettings>& settings, Engine::SceneObject& target);
const Orvelle::Sounds& Sounds();
void CreateAudioListener();
void SetSourceDefaultSettings(Engine::AudioSource& source, AudioType type);

void PlaySound(const Clip& clip, float volumePercentage = 1.0f, float pitch = 1.0f);
void PlaySoundRandomPitch(const Clip& clip, float volumePercentage, bool randomPitch);
void PlayClick(); ///< The sound of every button.
void PlayMusic(const Clip& clip, float volumePercentage = 1.0f);
void PlayRandomMusic();
std::shared_ptr<AudioCase> PlaySmartMusic(const Clip& clip, float volumePercentage = 1.0f, float pitch = 1.0f);
std::shared_ptr<AudioCaseCustom> PlayCustomSound(const Clip& clip, float volumePercentage, float pitch,
                                                 bool autoRelease);

void StopStream(const AudioCase& audioCase, float fadeTime = 0.0f);
void StopStream(const AudioCaseCustom& audioCase, float fadeTime = 0.0f);
void StopSound(Engine::AudioSource& source, float fadeTime = 0.0f);
void StopMusic(Engine::AudioSource& source, float fadeTime = 0.0f);
void ReleaseCustomSource(const AudioCaseCustom& audioCase, float fadeTime = 0.0f);
void ReleaseMusic();
void ReleaseSounds();
void ReleaseCustomStreams();
void ReleaseStreams();

/// Hands in the player's setting. Until then, vibration is on.
void SetVibrationSetting(std::function<bool()> isOn);
void TapPopVibrate();
void TapPeekVibrate();

} // namespace Orvelle::AudioController
