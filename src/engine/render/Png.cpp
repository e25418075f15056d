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

constexpr auto CrcTable = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t byte = 0; byte < table.size(); ++byte) {
        table[byte] = byte;
        for (int bit = 0; bit < 8; ++bit) table[byte] = (table[byte] >> 1) ^ (table[byte] & 1 ? 0xEDB88320u : 0u);
    }
    return table;
}();

std::uint32_t Crc(std::string_view bytes) {
    std::uint32_t crc = ~0u;
    for (const char byte : bytes) crc = CrcTable[(crc ^ static_cast<std::uint8_t>(byte)) & 0xFF] ^ (crc >> 8);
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
