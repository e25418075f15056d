#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Engine {

class Texture;
struct GlyphBitmap;

/// Every glyph shown so far, drawn once in white at about its size on the screen and packed in rows on shared sheets.
class GlyphCache {
public:
    struct Glyph {
        const Texture* sheet = nullptr;
        Rect area;   ///< Ems from the pen.
        Rect window; ///< On the sheet, from the glyph's bottom left.
    };

    GlyphCache();
    ~GlyphCache();

    /// The nearest of the few sizes that glyphs are drawn at.
    static int SizeFor(float pixelsPerEm);

    /// `spread` is how far, in ems, the shape is grown to make an outline.
    const Glyph& Get(char32_t character, int pixelSize, float spread);

private:
    Glyph Store(const GlyphBitmap& bitmap, int pixelSize);
    IVec2 Reserve(IVec2 size);

    std::unordered_map<std::uint64_t, Glyph> glyphs;
    std::vector<std::unique_ptr<Texture>> sheets;
    IVec2 cursor{0}; ///< The top left of the next free place on the last sheet.
    int rowHeight = 0;
};

} // namespace Engine
