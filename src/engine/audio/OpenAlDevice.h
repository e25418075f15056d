#pragma once

#include "engine/audio/AudioDevice.h"

#include <map>
#include <span>

namespace Engine {

/// Sound through OpenAL. A short clip is decoded when it is first played and then kept; a long one is streamed.
class OpenAlDevice final : public AudioDevice {
public:
    enum class Output {
        Speakers,
        Memory, ///< One channel at `MemorySampleRate`, heard only by calling Mix.
    };

    static constexpr int MemorySampleRate = 44100;

    explicit OpenAlDevice(Output output);
    ~OpenAlDevice() override;
    OpenAlDevice(const OpenAlDevice&) = delete;
    OpenAlDevice& operator=(const OpenAlDevice&) = delete;

    /// False when the system has no such output; nothing else may be called then.
    bool IsOpen() const { return context != nullptr; }
    std::unique_ptr<Voice> MakeVoice() override;
    void Mix(std::span<float> samples);

private:
    class OpenAlVoice;

    unsigned WholeBuffer(const std::shared_ptr<const AudioClip>& clip);

    void* device = nullptr;
    void* context = nullptr;
    std::map<std::shared_ptr<const AudioClip>, unsigned> wholeBuffers;
};

} // namespace Engine
