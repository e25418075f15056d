#include "engine/render/Png.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>

namespace Engine {
namespace {

constexpr int Channels = 4;
constexpr std::string_view Signature = "\x89PNG\r\n\x1a\n";

/// Row 0 steps the checksum over one byte; row n over a byte followed by n zero bytes, so that eight bytes can be
/// taken at once.
constexpr auto CrcTables = [] {
    std::array<std::array<std::uint32_t, 256>, 8> tables{};
    for (std::uint32_t byte = 0; byte < 256; ++byte) {
        std::uint32_t crc = byte;
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (crc & 1 ? 0xEDB88320u : 0u);
        tables[0][byte] = crc;
    }
    for (std::size_t row = 1; row < tables.size(); ++row)
        for (std::size_t byte = 0; byte < 256; ++byte)
            tables[row][byte] = (tables[row - 1][byte] >> 8) ^ tables[0][tables[row - 1][byte] & 0xFF];
    return tables;
}();

std::uint32_t Crc(std::string_view bytes) {
    const auto at = [&](std::size_t index) {
        return static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[index]));
    };
    std::uint32_t crc = ~0u;
    std::size_t index = 0;
    for (; index + 8 <= bytes.size(); index += 8) {
        const std::uint32_t low = crc ^ (at(index) | at(index + 1) << 8 | at(index + 2) << 16 | at(index + 3) << 24);
        crc = CrcTables[7][low & 0xFF] ^ CrcTables[6][(low >> 8) & 0xFF] ^ CrcTables[5][(low >> 16) & 0xFF] ^
              CrcTables[4][low >> 24] ^ CrcTables[3][at(index + 4)] ^ CrcTables[2][at(index + 5)] ^
              CrcTables[1][at(index + 6)] ^ CrcTables[0][at(index + 7)];
    }
    for (; index < bytes.size(); ++index) crc = CrcTables[0][(crc ^ at(index)) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

std::uint32_t BigEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(0, 4)) value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
}

/// A chunk is its length, its type, its data and a checksum of the type and the data.
bool ChunksAreSound(std::string_view chunks) {
    constexpr std::size_t frame = 12;
    while (chunks.size() >= frame) {
        const std::size_t length = BigEndian(chunks);
        if (length > chunks.size() - frame) return false;
        const std::string_view body = chunks.substr(4, 4 + length);
        if (Crc(body) != BigEndian(chunks.substr(8 + length))) return false;
        if (body == "IEND") return true;
        chunks.remove_prefix(frame + length);
    }
    return false;
}

const stbi_uc* BytesOf(std::string_view file) {
    return reinterpret_cast<const stbi_uc*>(file.data());
}

} // namespace

std::optional<PixelArea> CheckPng(std::string_view file) {
    if (!file.starts_with(Signature) || !ChunksAreSound(file.substr(Signature.size()))) return std::nullopt;
    PixelArea area;
    if (!stbi_info_from_memory(BytesOf(file), static_cast<int>(file.size()), &area.width, &area.height, nullptr))
        return std::nullopt;
    return area;
}

bool IsOpaquePng(std::string_view file) {
    // The colour type follows the signature, the header chunk's length and type, the size and the bit depth.
    constexpr std::size_t ColourTypeAt = 25;
    constexpr std::array<char, 3> OpaqueTypes{0, 2, 3}; // Grey, colour, a palette.
    return file.size() > ColourTypeAt && std::ranges::find(OpaqueTypes, file[ColourTypeAt]) != OpaqueTypes.end() &&
           file.find("tRNS") == std::string_view::npos;
}

std::optional<Bitmap> DecodePng(std::string_view file) {
    int width = 0;
    int height = 0;
    stbi_uc* bytes =
        stbi_load_from_memory(BytesOf(file), static_cast<int>(file.size()), &width, &height, nullptr, Channels);
    if (!bytes) return std::nullopt;
    Bitmap image(width, height);
    std::memcpy(static_cast<void*>(image.pixels.data()), bytes, image.pixels.size() * Channels);
    stbi_image_free(bytes);
    return image;
}

std::optional<Bitmap> DecodeSoundPng(std::string_view file) {
    return CheckPng(file) ? DecodePng(file) : std::nullopt;
}

bool SavePng(const Bitmap& image, const std::string& path) {
    if (image.pixels.empty()) return false;
    // Through a stream of our own, as the library does not notice a full disk.
    std::ofstream file(path, std::ios::binary);
    const auto write = [](void* stream, void* bytes, int count) {
        static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(bytes), count);
    };
    return stbi_write_png_to_func(write, &file, image.width, image.height, Channels, image.pixels.data(), 0) &&
           file.flush().good();
}

} // namespace Engine
