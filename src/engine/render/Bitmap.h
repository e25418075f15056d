#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <vector>

namespace Engine {

/// A colour in four bytes: sRGB with straight alpha, like every `Color` that is authored.
struct Color32 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    Color32 Premultiplied() const {
        const auto scale = [this](int channel) { return static_cast<std::uint8_t>((channel * a + 127) / 255); };
        return {scale(r), scale(g), scale(b), a};
    }
    bool operator==(const Color32&) const = default;
};

inline Color32 ToColor32(const Color& color) {
    const Vec4 bytes = glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f;
    return {static_cast<std::uint8_t>(bytes.r), static_cast<std::uint8_t>(bytes.g), static_cast<std::uint8_t>(bytes.b),
            static_cast<std::uint8_t>(bytes.a)};
}

/// A linear colour, as model files hold it, in sRGB for drawing. The alpha stays as it is.
Color32 EncodeLinear(const Color& linear);

/// A rectangle of pixels, measured from the top left.
struct PixelArea {
    int x = 0, y = 0, width = 0, height = 0;
};

/// Pixels in memory, top row first.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height, Color32 fill = {0, 0, 0, 0});

    Color32& At(int x, int y) { return pixels[Index(x, y)]; }
    Color32 At(int x, int y) const { return pixels[Index(x, y)]; }
    /// Copies `source`, which must fit, to put its top left corner at (x, y).
    void Paste(const Bitmap& source, int x, int y);
    Bitmap Cropped(const PixelArea& area) const;

    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;

private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
    }
};

} // namespace Engine
