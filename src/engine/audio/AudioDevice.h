#pragma once

#include <memory>

namespace Engine {

class AudioClip;

/// Sounds one clip at a time.
class Voice {
public:
    struct Settings {
        float gain = 1.0f; ///< Linear.
        float pitch = 1.0f;
        bool loop = false;

        bool operator==(const Settings&) const = default;
    };

    virtual ~Voice() = default;

    /// Starts from the beginning, in place of whatever was sounding.
    virtual void Play(const std::shared_ptr<const AudioClip>& clip, const Settings& settings) = 0;
    /// Once a frame while it plays: applies the settings and keeps a long clip fed.
    virtual void Update(const Settings& settings) = 0;
    virtual void Stop() = 0;
};

/// Where sound goes. It must outlive its voices.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    virtual std::unique_ptr<Voice> MakeVoice() = 0;
};

/// Leaves the studio sound servers out of those that `OpenAudioDevice` looks for, unless the player's own list of
/// servers says otherwise. It sets the environment, so it comes first, before other threads start.
void ChooseSoundServers();
/// The system's sound output, or the silent device when there is none. Any thread.
std::unique_ptr<AudioDevice> OpenAudioDevice();

} // namespace Engine
