#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Engine {

/// The coverage of one glyph, rows from the top.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0; ///< Pixels from the pen to the left edge.
    int top = 0;  ///< Pixels from the baseline up to the top edge.
    std::vector<std::uint8_t> coverage;
};

/// The game's typeface, with a fallback for Chinese. Lengths are in ems unless they say otherwise.
class Font {
public:
    static constexpr float CapHeight = 0.66f;
    static constexpr float LineHeight = 1.08f;

    Font();
    ~Font();

    /// How far the pen moves on after a character.
    float Advance(char32_t character);

    /// Draws a character at `pixelSize` to the em, grown all round by `spread` pixels.
    GlyphBitmap Rasterise(char32_t character, int pixelSize, float spread);

private:
    struct Faces;

    std::unique_ptr<Faces> faces;
    std::unordered_map<char32_t, float> advances;
};

} // namespace Engine
