/*
 * Turns UTF-8 into positioned characters in three steps that must run in order: decoding, fitting,
 * placing. Fit settles the font size, the lines and the extent, and Place only reads them. Line
 * widths are in ems, so one set of lines can be scaled to a size without measuring again.
 */
#include "engine/ui/text/TextLayout.h"

#include "engine/ui/text/Font.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace Engine {
namespace {

constexpr float Unlimited = std::numeric_limits<float>::infinity();
constexpr float ShrinkStep = 0.95f;

// The count of leading ones tells the bytes apart: one marks a continuation, which adds six bits
// to the last character. E4 B8 AD gives 4, then 0x138, then 0x4E2D. A continuation with nothing
// before it is dropped.
void DecodeUtf8(std::string_view text, std::u32string& characters) {
    characters.clear();
    for (const char letter : text) {
        const auto byte = static_cast<unsigned char>(letter);
        const int leadingOnes = std::countl_one(byte);
        const char32_t payload = byte & (0x7Fu >> leadingOnes);
        if (leadingOnes != 1) {
            characters.push_back(payload);
        } else if (!characters.empty()) {
            characters.back() = characters.back() << 6 | payload;
        }
    }
}

/// Chinese has no spaces: a line may begin at any ideograph, though not at its punctuation.
bool MayBreakBefore(char32_t character) {
    return character == U' ' || (character >= U'\u4E00' && character <= U'\u9FFF');
}

float LimitOf(float side) {
    return side > 0.0f ? side : Unlimited;
}

} // namespace

void TextLayout::Arrange(Font& font, std::string_view text, const Settings& settings) {
    DecodeUtf8(text, characters);
    Fit(font, settings);
    Place(font, settings);
}

void TextLayout::Fit(Font& font, const Settings& settings) {
    const Vec2 limit(LimitOf(settings.box.x), LimitOf(settings.box.y));
    // A smaller size may break into fewer lines, so wrapped text shrinks a step at a time.
    for (fontSize = std::max(settings.fontSize, 0.0f);; fontSize *= ShrinkStep) {
        // The limit is passed in ems: a box 200 wide at size 20 holds 10.
        BreakLines(font, settings.wrap && fontSize > 0.0f ? limit.x / fontSize : Unlimited);
        // There is a line to measure even for empty text, since BreakLines makes at least one.
        const Vec2 ems(std::ranges::max(lines, {}, &Line::width).width,
                       Font::CapHeight + Font::LineHeight * static_cast<float>(lines.size() - 1));
        const float largestFit = std::min(ems.x > 0.0f ? limit.x / ems.x : Unlimited, limit.y / ems.y);
        // Without wrapping the breaks do not depend on size, so one pass is enough. With it, a fit
        // within one step is taken as it is: at size 20, a fit of 19.2 is used, but 18 means
        // breaking again at 19.
        if (!settings.wrap || largestFit >= fontSize * ShrinkStep) {
            fontSize = std::min(fontSize, largestFit);
            extent = ems * fontSize;
            return;
        }
    }
}

void TextLayout::BreakLines(Font& font, float widthLimit) {
    lines.clear();
    // The `<=` gives empty text one line, and a final newline an empty line after it.
    for (size_t begin = 0; begin <= characters.size();) {
        const size_t end = lines.emplace_back(NextLine(font, begin, widthLimit)).end;
        // The space or newline at a break is skipped; an ideograph there starts the next line.
        const bool endsInGap = end == characters.size() || characters[end] == U' ' || characters[end] == U'\n';
        begin = endsInGap ? end + 1 : end;
    }
}

TextLayout::Line TextLayout::NextLine(Font& font, size_t begin, float widthLimit) const {
    Line line{begin, begin};
    Line upToLastBreak = line;
    for (; line.end < characters.size() && characters[line.end] != U'\n'; ++line.end) {
        if (MayBreakBefore(characters[line.end])) upToLastBreak = line;
        line.width += font.Advance(characters[line.end]);
        // A break at the very start does not count, so every line makes progress. A word wider
        // than the limit stays whole, and Fit shrinks the text instead.
        if (line.width > widthLimit && upToLastBreak.end > begin) return upToLastBreak;
    }
    return line;
}

void TextLayout::Place(Font& font, const Settings& settings) {
    glyphs.clear();
    // In a box 100 high with an extent of 40, centring puts the top at 60 * 0.5 + 40 = 70.
    const float top = (settings.box.y - extent.y) * settings.alignment.y + extent.y;
    Vec2 pen(0.0f, top - Font::CapHeight * fontSize);
    for (const Line& line : lines) {
        pen.x = (settings.box.x - line.width * fontSize) * settings.alignment.x;
        for (size_t i = line.begin; i < line.end; ++i) {
            // Spaces move the pen but yield no glyph.
            if (characters[i] != U' ') glyphs.push_back({characters[i], pen});
            pen.x += font.Advance(characters[i]) * fontSize;
        }
        pen.y -= Font::LineHeight * fontSize;
    }
}

} // namespace Engine
