/*
 * Converts linear colours to sRGB bytes and copies rectangles between bitmaps a row at a time.
 * Pixels lie row after row without gaps, so a row starts at its number times the width.
 */
#include "engine/render/Bitmap.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>

namespace Engine {

Color32 EncodeLinear(const Color& linear) {
    // Built once, on the first call, to spare a `pow` for every channel.
    static const auto table = [] {
        std::array<float, 4096> encoded{};
        for (std::size_t i = 0; i < encoded.size(); ++i) {
            const float value = static_cast<float>(i) / 4095.0f;
            encoded[i] = value <= 0.0031308f ? value * 12.92f : 1.055f * std::pow(value, 1.0f / 2.4f) - 0.055f;
        }
        return encoded;
    }();
    const auto encode = [](float value) {
        // Values are held to 0..1 before the lookup, and NaN fails the comparison and takes entry
        // 0. A linear 0.5 takes entry 2048, about 0.735, which ends as byte 188.
        return table[value > 0.0f ? static_cast<std::size_t>(std::lround(std::min(value, 1.0f) * 4095.0f)) : 0];
    };
    return ToColor32({encode(linear.r), encode(linear.g), encode(linear.b), linear.a});
}

Bitmap::Bitmap(int width, int height, Color32 fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width * height), fill) {}

void Bitmap::Paste(const Bitmap& source, int x, int y) {
    assert(x >= 0 && y >= 0 && x + source.width <= width && y + source.height <= height);
    // In a bitmap 100 wide, pasting at (10, 2) puts the first row at pixel 210.
    for (int row = 0; row < source.height; ++row)
        std::copy_n(source.pixels.begin() + row * source.width, source.width, pixels.begin() + (y + row) * width + x);
}

Bitmap Bitmap::Cropped(const PixelArea& area) const {
    assert(area.x >= 0 && area.y >= 0 && area.x + area.width <= width && area.y + area.height <= height);
    Bitmap part(area.width, area.height);
    for (int row = 0; row < area.height; ++row)
        std::copy_n(pixels.begin() + (area.y + row) * width + area.x, area.width,
                    part.pixels.begin() + row * area.width);
    return part;
}

} // namespace Engine
