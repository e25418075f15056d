/*
 * Answers two questions about a character through FreeType: how wide it is, in ems, and what it
 * looks like, in pixels. Both ask Faces for the first font file that has the character, and both
 * include that face's extra weight, so spacing and shape agree. Advances are remembered, whereas
 * Rasterise draws anew on each call.
 */
#include "engine/ui/text/Font.h"

#include "engine/content/ContentFiles.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <cmath>

namespace Engine {
namespace {

constexpr float Tracking = 0.015f; ///< Ems added between characters, to leave room for their outlines.

// FreeType counts in 64ths of a pixel: 1.5 becomes 96.
FT_Pos ToFixed(float pixels) {
    return std::lround(pixels * 64.0f);
}

/// One font file, which FreeType reads from `bytes` for as long as it is open.
struct Face {
    Face(FT_Library library, const std::string& path, float extraWeight)
        : bytes(ContentFiles::Read(path)), weight(extraWeight) {
        const auto* data = reinterpret_cast<const FT_Byte*>(bytes.data());
        if (FT_New_Memory_Face(library, data, static_cast<FT_Long>(bytes.size()), 0, &handle) != 0) {
            throw ContentError(path, "not a font, or a damaged one");
        }
    }

    std::string bytes;
    float weight;             ///< Ems by which its strokes are thickened.
    FT_Face handle = nullptr; ///< Closed with the library.
};

// The stroked glyph replaces the one passed in, which FreeType frees. If no stroker can be made,
// the glyph keeps its plain shape.
void Grow(FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(glyph->library, &stroker) != 0) return;
    FT_Stroker_Set(stroker, ToFixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_Stroke(&glyph, stroker, true);
    FT_Stroker_Done(stroker);
}

GlyphBitmap Copy(const FT_BitmapGlyphRec& drawn) {
    const FT_Bitmap& source = drawn.bitmap;
    GlyphBitmap bitmap{static_cast<int>(source.width), static_cast<int>(source.rows), drawn.left, drawn.top};
    for (int row = 0; row < bitmap.height; ++row) {
        // Rows are copied one at a time because the pitch can exceed the width; the padding is
        // left out.
        const unsigned char* first = source.buffer + row * source.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), first, first + bitmap.width);
    }
    return bitmap;
}

} // namespace

struct Font::Faces {
    Faces() {
        if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("The font library could not start.");
    }
    // This body runs before the members are destroyed, so the library closes its faces while their
    // bytes still exist.
    ~Faces() { FT_Done_FreeType(library); }

    /// The first that has the character, or else the first, with its mark for a missing one.
    const Face& For(char32_t character) const {
        for (const auto& face : all) {
            if (FT_Get_Char_Index(face->handle, character) != 0) return *face;
        }
        return *all.front();
    }

    FT_Library library = nullptr;
    // Held by pointer, so that a growing list leaves each face and its bytes in place.
    std::vector<std::unique_ptr<Face>> all;
};

Font::Font() : faces(std::make_unique<Faces>()) {
    // The order is the preference: the second file serves only characters the first lacks, and its
    // strokes are thickened by 0.035 em.
    faces->all.push_back(std::make_unique<Face>(faces->library, "fonts/league_spartan_bold.otf", 0.0f));
    faces->all.push_back(std::make_unique<Face>(faces->library, "fonts/micro_hei_subset.ttf", 0.035f));
}

// Defined here, where Faces is complete, as its unique_ptr requires.
Font::~Font() = default;

float Font::Advance(char32_t character) {
    // The entry starts at the tracking alone and keeps that if loading fails. An advance of 600 in
    // a 1000-unit em with weight 0.035 gives 0.015 + 0.6 + 0.035 = 0.65.
    const auto [entry, isNew] = advances.try_emplace(character, Tracking);
    if (!isNew) return entry->second;
    const Face& face = faces->For(character);
    // Unscaled loading gives font units, whatever pixel size Rasterise set last.
    if (FT_Load_Char(face.handle, character, FT_LOAD_NO_SCALE) == 0) {
        entry->second += static_cast<float>(face.handle->glyph->advance.x) / face.handle->units_per_EM + face.weight;
    }
    return entry->second;
}

GlyphBitmap Font::Rasterise(char32_t character, int pixelSize, float spread) {
    const Face& face = faces->For(character);
    FT_Set_Pixel_Sizes(face.handle, 0, static_cast<FT_UInt>(pixelSize));
    // Emboldening needs an outline, so embedded bitmaps are refused.
    if (FT_Load_Char(face.handle, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    FT_Outline_Embolden(&face.handle->glyph->outline, ToFixed(face.weight * static_cast<float>(pixelSize)));

    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(face.handle->glyph, &glyph) != 0) return {};
    if (spread > 0.0f) Grow(glyph, spread);
    // On success the bitmap replaces the outline glyph, on failure the outline remains; either way
    // one glyph is left to free below.
    const bool drawn = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
    GlyphBitmap bitmap = drawn ? Copy(*reinterpret_cast<FT_BitmapGlyph>(glyph)) : GlyphBitmap{};
    FT_Done_Glyph(glyph);
    return bitmap;
}

} // namespace Engine
