/*
 * Plays clips through OpenAL, either to the speakers or into memory. A voice owns one source: a
 * short clip is decoded once into a buffer that the device keeps and shares between voices, while
 * a longer one gets a `Stream` of its own that `Update` must keep feeding. Sources let go of their
 * buffers before those are deleted, and the device goes last.
 */
#include "engine/audio/OpenAlDevice.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/audio/VorbisDecoder.h"
#include "engine/core/Log.h"
#include "engine/platform/QuietErrorStream.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <vector>

namespace Engine {
namespace {

// A clip of exactly this length still counts as short.
constexpr float LongestWholeClip = 4.0f;   ///< Seconds.
constexpr std::size_t ChunkSamples = 8192; ///< A tenth of a second of stereo: little work for one frame.
// At 44,100 frames a second, 12 chunks of 8192 samples last about 1.1 seconds in stereo and 2.2 in
// mono.
constexpr ALsizei ChunkCount = 12;         ///< Enough to play on while a world loads.

// OpenAL copies the samples, so the caller's array may go right after the call.
void Upload(ALuint buffer, const VorbisDecoder& decoder, std::span<const std::int16_t> samples) {
    alBufferData(buffer, decoder.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), decoder.SampleRate());
}

ALint SourceValue(ALuint source, ALenum what) {
    ALint value = 0;
    alGetSourcei(source, what, &value);
    return value;
}

/// Feeds a long clip to a source through a ring of small buffers.
class Stream {
public:
    // Fills the whole ring before the voice starts the source.
    Stream(ALuint source, std::shared_ptr<const AudioClip> played, bool loop)
        : source(source), clip(std::move(played)), decoder(clip->Bytes()) {
        alGenBuffers(ChunkCount, chunks.data());
        for (const ALuint chunk : chunks) Queue(chunk, loop);
    }

    // OpenAL does not delete a buffer that a source still holds, so the voice must detach the
    // queue first.
    ~Stream() { alDeleteBuffers(ChunkCount, chunks.data()); }

    void Feed(bool loop) {
        // A source that has played all its chunks stops by itself and does not resume when more
        // are queued, so it is started again below. At the end of a clip that does not loop the
        // queue stays empty, and the source stays stopped.
        const bool ranDry = SourceValue(source, AL_SOURCE_STATE) == AL_STOPPED;
        for (ALint played = SourceValue(source, AL_BUFFERS_PROCESSED); played > 0; --played) {
            ALuint chunk = 0;
            alSourceUnqueueBuffers(source, 1, &chunk);
            Queue(chunk, loop);
        }
        if (ranDry && SourceValue(source, AL_BUFFERS_QUEUED) > 0) alSourcePlay(source);
    }

private:
    void Queue(ALuint chunk, bool loop) {
        std::array<std::int16_t, ChunkSamples> samples{};
        std::size_t count = decoder.Read(samples);
        // A looping clip fills the rest of the chunk from its beginning, so that no gap is heard:
        // with 3000 samples left, the other 5192 come from the start.
        if (count < samples.size() && loop) {
            decoder.Rewind();
            count += decoder.Read(std::span(samples).subspan(count));
        }
        // At the end of the clip the chunk is not queued again, and the ring runs empty.
        if (count == 0) return;
        Upload(chunk, decoder, std::span(samples).first(count));
        alSourceQueueBuffers(source, 1, &chunk);
    }

    ALuint source;
    // Must stay ahead of the decoder, which is built from this clip's bytes; holding the clip
    // keeps them alive.
    std::shared_ptr<const AudioClip> clip;
    VorbisDecoder decoder;
    std::array<ALuint, ChunkCount> chunks{};
};

} // namespace

class OpenAlDevice::OpenAlVoice final : public Voice {
public:
    explicit OpenAlVoice(OpenAlDevice& device) : device(device) { alGenSources(1, &source); }

    ~OpenAlVoice() override {
        Stop();
        alDeleteSources(1, &source);
    }

    void Play(const std::shared_ptr<const AudioClip>& clip, const Settings& settings) override {
        Stop();
        if (clip->Length() > LongestWholeClip)
            stream.emplace(source, clip, settings.loop);
        else
            alSourcei(source, AL_BUFFER, static_cast<ALint>(device.WholeBuffer(clip)));
        // Comes after the choice above, because looping depends on whether there is a stream.
        Apply(settings);
        alSourcePlay(source);
    }

    void Update(const Settings& settings) override {
        if (settings != applied) Apply(settings);
        if (stream) stream->Feed(settings.loop);
    }

    // The order matters: a playing source refuses a change of buffer, and the stream can delete
    // its chunks only once the source has dropped them.
    void Stop() override {
        alSourceStop(source);
        alSourcei(source, AL_BUFFER, AL_NONE);
        stream.reset();
    }

private:
    void Apply(const Settings& settings) {
        alSourcef(source, AL_GAIN, settings.gain);
        alSourcef(source, AL_PITCH, settings.pitch);
        // A stream loops in `Queue`. If the source looped as well, it would repeat the queued
        // chunks and never report one as processed.
        alSourcei(source, AL_LOOPING, settings.loop && !stream);
        applied = settings;
    }

    OpenAlDevice& device;
    ALuint source = 0;
    Settings applied;
    std::optional<Stream> stream;
};

// When no device opens, both handles stay null, and the destructor has nothing to release.
OpenAlDevice::OpenAlDevice(Output output) {
    constexpr std::array<ALCint, 7> memoryFormat{ALC_FORMAT_CHANNELS_SOFT,
                                                 ALC_MONO_SOFT,
                                                 ALC_FORMAT_TYPE_SOFT,
                                                 ALC_FLOAT_SOFT,
                                                 ALC_FREQUENCY,
                                                 MemorySampleRate,
                                                 0};
    const QuietErrorStream quiet; // Each driver that finds no device says so at length.
    const bool toMemory = output == Output::Memory;
    ALCdevice* const opened = toMemory ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (!opened) return;
    device = opened;
    context = alcCreateContext(opened, toMemory ? memoryFormat.data() : nullptr);
    alcMakeContextCurrent(static_cast<ALCcontext*>(context));
}

OpenAlDevice::~OpenAlDevice() {
    if (context) {
        // Buffers belong to the device and need a current context to be deleted, so they go before
        // the context, and the context before the device.
        for (const auto& [clip, buffer] : wholeBuffers) alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(static_cast<ALCcontext*>(context));
    }
    if (device) alcCloseDevice(static_cast<ALCdevice*>(device));
}

std::unique_ptr<Voice> OpenAlDevice::MakeVoice() {
    return std::make_unique<OpenAlVoice>(*this);
}

// OpenAL counts in frames here. The memory format is mono, so the number of samples is the number
// of frames. Only for a device opened with `Output::Memory`.
void OpenAlDevice::Mix(std::span<float> samples) {
    alcRenderSamplesSOFT(static_cast<ALCdevice*>(device), samples.data(), static_cast<ALCsizei>(samples.size()));
}

unsigned OpenAlDevice::WholeBuffer(const std::shared_ptr<const AudioClip>& clip) {
    // A clip seen for the first time gets an entry of 0, which is never the name of a real buffer
    // and so means that it has yet to be decoded.
    unsigned& buffer = wholeBuffers[clip];
    if (buffer != 0) return buffer;

    VorbisDecoder decoder(clip->Bytes());
    std::vector<std::int16_t> samples(decoder.FrameCount() * static_cast<std::size_t>(decoder.Channels()));
    // Drops the tail if the decoder gave fewer samples than its frame count promised.
    samples.resize(decoder.Read(samples));
    alGenBuffers(1, &buffer);
    Upload(buffer, decoder, samples);
    return buffer;
}

void ChooseSoundServers() {
    // The sound library looks for every kind of sound server it knows. A JACK server is for studios, and looking for
    // one loads its library and a database library with it, some 2 MB that would stay for the whole game.
    setenv("ALSOFT_DRIVERS", "-jack,", 0);
}

std::unique_ptr<AudioDevice> OpenAudioDevice() {
    auto speakers = std::make_unique<OpenAlDevice>(OpenAlDevice::Output::Speakers);
    if (speakers->IsOpen()) return speakers;
    Log::Info("There is no sound device; playing on in silence.");
    return std::make_unique<SilentAudioDevice>();
}

} // namespace Engine
