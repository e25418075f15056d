#pragma once

#include "engine/audio/AudioDevice.h"

namespace Engine {

/// Plays into nothing. The game cannot tell, because an AudioSource keeps its own time.
class SilentAudioDevice final : public AudioDevice {
public:
    std::unique_ptr<Voice> MakeVoice() override { return std::make_unique<SilentVoice>(); }

private:
    class SilentVoice final : public Voice {
        void Play(const std::shared_ptr<const AudioClip>& /*clip*/, const Settings& /*settings*/) override {}
        void Update(const Settings& /*settings*/) override {}
        void Stop() override {}
    };
};

} // namespace Engine
