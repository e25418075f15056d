/*
 * Draws a glyph the first time it is asked for and answers later requests from a map. SizeFor
 * limits how many sizes occur, Get builds the key, and Store writes the pixels where Reserve finds
 * room. The cache owns the sheets that its glyphs point to and only ever adds to them.
 */
#include "engine/ui/text/GlyphCache.h"

#include "engine/core/PerRun.h"
#include "engine/render/Texture.h"
#include "engine/ui/text/Font.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr int SheetSide = 512; ///< Small, since a sheet takes its whole place among the textures from the start.
constexpr int Gap = 4;         ///< Pixels between glyphs, so that they stay apart in the smaller copies of a sheet.
constexpr Color32 Clear{255, 255, 255, 0};

constexpr float SmallestSize = 10.0f;
constexpr float LargestSize = 160.0f;
constexpr float SizesPerDoubling = 4.0f;
constexpr float WidestSpread = 0.5f;

} // namespace

GlyphCache::GlyphCache() = default;
GlyphCache::~GlyphCache() = default;

// Rounds up to a quarter of a doubling: 50 gives step 23, and 2^(23/4) rounds to 54. The clamp
// comes first, so the largest result is 181, not 160.
int GlyphCache::SizeFor(float pixelsPerEm) {
    const float step = std::ceil(std::log2(std::clamp(pixelsPerEm, SmallestSize, LargestSize)) * SizesPerDoubling);
    return RoundToInt(std::exp2(step / SizesPerDoubling));
}

const GlyphCache::Glyph& GlyphCache::Get(char32_t character, int pixelSize, float spread) {
    const float spreadPixels = std::min(spread, WidestSpread) * static_cast<float>(pixelSize);
    // The key holds the size, the spread in quarter pixels and, in the low 32 bits, the character.
    // Size 54 with spread 0.1 is 5.4 pixels, stored as 22.
    const auto style = static_cast<std::uint64_t>(pixelSize << 16 | RoundToInt(spreadPixels * 4.0f));
    const auto [entry, isNew] = glyphs.try_emplace(style << 32 | character);
    if (isNew) entry->second = Store(PerRun<Font>().Rasterise(character, pixelSize, spreadPixels), pixelSize);
    return entry->second;
}

GlyphCache::Glyph GlyphCache::Store(const GlyphBitmap& bitmap, int pixelSize) {
    // A glyph without pixels, such as a space, is kept with a null sheet.
    if (bitmap.coverage.empty()) return {};
    Bitmap patch(bitmap.width, bitmap.height, Clear);
    for (std::size_t index = 0; index < patch.pixels.size(); ++index) patch.pixels[index].a = bitmap.coverage[index];
    // Reserve may start a new sheet, so it must run before `sheets.back()` is used.
    const IVec2 corner = Reserve({bitmap.width, bitmap.height});
    sheets.back()->Write(corner.x, corner.y, patch);

    // With a clear pixel all round, the edges are filtered instead of cut.
    const Vec2 size(bitmap.width + 2, bitmap.height + 2);
    const Vec2 fromPen(bitmap.left - 1, bitmap.top - bitmap.height - 1);
    const Vec2 onSheet(corner.x - 1, corner.y + bitmap.height + 1);
    return {sheets.back().get(),
            {fromPen / Vec2(pixelSize), size / Vec2(pixelSize)},
            {onSheet / Vec2(SheetSide), size / Vec2(SheetSide, -SheetSide)}};
}

IVec2 GlyphCache::Reserve(IVec2 size) {
    // A full row ends: the cursor drops by the tallest glyph in it plus the gap, and the height
    // starts again from zero.
    if (cursor.x + size.x + Gap > SheetSide) cursor = {Gap, cursor.y + std::exchange(rowHeight, 0) + Gap};
    if (sheets.empty() || cursor.y + size.y + Gap > SheetSide) {
        sheets.push_back(std::make_unique<Texture>(Bitmap(SheetSide, SheetSide, Clear)));
        cursor = IVec2(Gap);
        rowHeight = 0;
    }
    rowHeight = std::max(rowHeight, size.y);
    return std::exchange(cursor, cursor + IVec2(size.x + Gap, 0));
}

} // namespace Engine
