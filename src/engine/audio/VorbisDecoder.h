#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

struct stb_vorbis;

namespace Engine {

/// Whether the bytes are whole Ogg pages, each with the right checksum, up to the one that closes the stream. This
/// finds a damaged file hundreds of times faster than decoding it would.
bool IsWholeOggStream(std::string_view bytes);

/// What a stream's headers tell of it.
struct VorbisFacts {
    int channels = 0;
    int sampleRate = 0;
    std::uint64_t frames = 0; ///< Samples in each channel.
};

/// The facts of a whole Ogg stream, read from its first page's identification header and its last page's position,
/// without setting up a decoder; empty when the stream does not start as Vorbis or does not say how long it is.
std::optional<VorbisFacts> ReadVorbisFacts(std::string_view bytes);

/// Turns Ogg Vorbis into 16-bit samples, a piece at a time. The bytes must outlive it.
class VorbisDecoder {
public:
    explicit VorbisDecoder(std::string_view bytes);
    ~VorbisDecoder();
    VorbisDecoder(const VorbisDecoder&) = delete;
    VorbisDecoder& operator=(const VorbisDecoder&) = delete;

    /// False when the bytes are not Vorbis; it then reads nothing.
    bool IsOpen() const { return stream != nullptr; }
    int Channels() const { return channels; }
    int SampleRate() const { return sampleRate; }
    /// Samples in each channel.
    std::size_t FrameCount();

    /// Fills `samples`, channels interleaved, and returns how many it wrote: fewer only at the end.
    std::size_t Read(std::span<std::int16_t> samples);
    void Rewind();

private:
    stb_vorbis* stream = nullptr;
    int channels = 0;
    int sampleRate = 0;
};

} // namespace Engine
