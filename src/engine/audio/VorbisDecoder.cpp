/*
 * Handles Ogg Vorbis bytes at two levels: by walking the page structure by hand, and by decoding
 * through stb_vorbis. The two free functions step from page to page with FirstPage until one
 * carries the last-page flag; only IsWholeOggStream compares checksums. The decoder class wraps
 * one stb_vorbis handle, and when opening fails the handle stays null and its methods yield
 * nothing.
 */
#include "engine/audio/VorbisDecoder.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <array>

namespace Engine {
namespace {

// The layout of an Ogg page's header, in bytes (RFC 3533).
constexpr std::size_t FlagsAt = 5;
constexpr std::size_t PositionAt = 6;
constexpr std::size_t ChecksumAt = 22;
constexpr std::size_t ChecksumSize = 4;
constexpr std::size_t SegmentCountAt = 26;
constexpr std::size_t HeaderSize = 27;
constexpr unsigned LastPageFlag = 4;

// The remainder for each possible top byte, worked out at compile time, so that a page is checked
// a byte at a time instead of a bit at a time. Bits go in highest first, starting from zero and
// with no final inversion, as Ogg wants; the common zlib form of CRC-32 gives other results.
constexpr auto ChecksumTable = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t byte = 0; byte < table.size(); ++byte) {
        std::uint32_t remainder = byte << 24;
        for (int bit = 0; bit < 8; ++bit) remainder = (remainder << 1) ^ (remainder >> 31 ? 0x04C11DB7u : 0u);
        table[byte] = remainder;
    }
    return table;
}();

std::uint32_t ByteAt(std::string_view bytes, std::size_t index) {
    // Where char is signed, a byte such as 0xFF would otherwise widen to a huge number.
    return static_cast<unsigned char>(bytes[index]);
}

/// The little-endian number of `size` bytes at `index`.
std::uint64_t NumberAt(std::string_view bytes, std::size_t index, std::size_t size) {
    std::uint64_t number = 0;
    // The bytes 44 AC 00 00 give 0x44 + 0xAC00, which is 44100.
    for (std::size_t i = 0; i < size; ++i) number |= std::uint64_t{ByteAt(bytes, index + i)} << 8 * i;
    return number;
}

/// The page that `bytes` begin with; empty when it is cut short or is no page.
std::string_view FirstPage(std::string_view bytes) {
    if (bytes.size() < HeaderSize || !bytes.starts_with("OggS")) return {};
    // One length byte for each segment follows the fixed header, and the body starts after them.
    // With segments of 255 and 10 bytes, the body is at 29 and the page is 294 bytes long.
    const std::size_t bodyAt = HeaderSize + ByteAt(bytes, SegmentCountAt);
    if (bytes.size() < bodyAt) return {};
    std::size_t size = bodyAt;
    for (std::size_t segment = HeaderSize; segment < bodyAt; ++segment) size += ByteAt(bytes, segment);
    return size <= bytes.size() ? bytes.substr(0, size) : std::string_view();
}

bool HasRightChecksum(std::string_view page) {
    std::uint32_t computed = 0;
    const auto add = [&](std::string_view bytes) {
        for (const char byte : bytes)
            computed = (computed << 8) ^ ChecksumTable[(computed >> 24) ^ static_cast<unsigned char>(byte)];
    };
    add(page.substr(0, ChecksumAt));
    // The sum is defined with its own field held at zero, so four zero bytes stand in for the
    // stored ones. The length is given because the text would otherwise end at its first zero.
    add(std::string_view("\0\0\0\0", ChecksumSize));
    add(page.substr(ChecksumAt + ChecksumSize));

    return computed == NumberAt(page, ChecksumAt, ChecksumSize);
}

/// The identification header: its type, "vorbis", the version, then the channels and the sample rate.
constexpr std::string_view VorbisMark("\x01vorbis\0\0\0\0", 11);
constexpr std::size_t ChannelsAt = 11;
constexpr std::size_t SampleRateAt = 12;
constexpr std::size_t IdentificationSize = 30;
constexpr std::uint64_t UnknownPosition = ~std::uint64_t{0};

} // namespace

bool IsWholeOggStream(std::string_view bytes) {
    for (;;) {
        const std::string_view page = FirstPage(bytes);
        if (page.empty() || !HasRightChecksum(page)) return false;
        if (ByteAt(page, FlagsAt) & LastPageFlag) return true;
        // A page has at least its 27 header bytes, so each round shortens the rest and the loop
        // ends. Whatever follows the closing page is not looked at.
        bytes.remove_prefix(page.size());
    }
}

std::optional<VorbisFacts> ReadVorbisFacts(std::string_view bytes) {
    std::string_view page = FirstPage(bytes);
    if (page.empty()) return std::nullopt;
    const std::string_view header = page.substr(HeaderSize + ByteAt(page, SegmentCountAt));
    if (header.size() < IdentificationSize || !header.starts_with(VorbisMark)) return std::nullopt;
    VorbisFacts facts{static_cast<int>(ByteAt(header, ChannelsAt)),
                      static_cast<int>(NumberAt(header, SampleRateAt, 4))};
    while (!(ByteAt(page, FlagsAt) & LastPageFlag)) {
        bytes.remove_prefix(page.size());
        page = FirstPage(bytes);
        if (page.empty()) return std::nullopt;
    }
    // The closing page's position counts the samples of one channel up to the stream's end.
    facts.frames = NumberAt(page, PositionAt, 8);
    if (facts.channels == 0 || facts.sampleRate == 0 || facts.frames == UnknownPosition) return std::nullopt;
    return facts;
}

VorbisDecoder::VorbisDecoder(std::string_view bytes) {
    int error = 0;
    stream = stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                    static_cast<int>(bytes.size()), &error, nullptr);
    if (!stream) return;
    const stb_vorbis_info info = stb_vorbis_get_info(stream);
    channels = info.channels;
    sampleRate = static_cast<int>(info.sample_rate);
}

VorbisDecoder::~VorbisDecoder() {
    // Closing a null stream does nothing, so a failed opening needs no test here.
    stb_vorbis_close(stream);
}

std::size_t VorbisDecoder::FrameCount() {
    return stream ? stb_vorbis_stream_length_in_samples(stream) : 0;
}

std::size_t VorbisDecoder::Read(std::span<std::int16_t> samples) {
    if (!stream) return 0;
    // The library takes the room in single samples but returns frames. For stereo, room for 4096
    // samples gives at most 2048 frames, returned as 4096; room for 5 gives 2 frames and leaves
    // the last place untouched.
    const int frames =
        stb_vorbis_get_samples_short_interleaved(stream, channels, samples.data(), static_cast<int>(samples.size()));
    return static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels);
}

void VorbisDecoder::Rewind() {
    if (stream) stb_vorbis_seek_start(stream);
}

} // namespace Engine
