#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

#include <cstdint>

namespace Engine {

class AudioClip;
class AudioMixerGroup;

/// Plays one clip at a time, flat and on unscaled time. Volume, pitch and loop may change while it plays.
class AudioSource final : public Component {
public:
    /// Starts the clip from its beginning. Without a clip, or while disabled, it only stops.
    void Play();
    void Stop();
    /// Follows the game's clock and the clip's length, so it is the same with any sound device or none.
    bool IsPlaying() const { return playing; }

    const Asset<AudioClip>& Clip() const { return clip; }
    void SetClip(Asset<AudioClip> value); ///< Another clip stops the one that plays.
    float Volume() const { return volume; }
    void SetVolume(float value); ///< From 0 to 1.
    void SetPitch(float value) { pitch = value; }
    void SetLoop(bool value) { loop = value; }
    void SetPlayOnAwake(bool value) { playOnAwake = value; }
    void SetOutputGroup(Asset<AudioMixerGroup> value) { outputGroup = std::move(value); }

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void LateUpdate() override;
    Voice::Settings VoiceSettings() const;

    Asset<AudioClip> clip;
    Asset<AudioMixerGroup> outputGroup;
    float volume = 1.0f;
    float pitch = 1.0f; ///< Also the speed.
    bool loop = false;
    bool playOnAwake = false; ///< Plays each time it is enabled.

    std::unique_ptr<Voice> voice;
    bool playing = false;
    float position = 0.0f; ///< Seconds into the clip.
    std::uint64_t startFrame = 0;
};

/// Makes the audio components known to templates and sends their sound to `device`; null is silence.
void StartAudio(AudioDevice* device);

} // namespace Engine
