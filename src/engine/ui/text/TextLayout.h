#pragma once

#include "engine/core/Math.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Font;

/// Breaks a text into lines and places its characters in a box whose origin is at the bottom left.
class TextLayout {
public:
    struct Settings {
        float fontSize = 0.0f;
        Vec2 box{0.0f};       ///< A side of zero sets no limit.
        Vec2 alignment{0.5f}; ///< (0, 0) is bottom left, (1, 1) top right.
        bool wrap = false;

        bool operator==(const Settings&) const = default;
    };

    struct Glyph {
        char32_t character;
        Vec2 pen; ///< On the baseline.
    };

    /// Lays out UTF-8 text, smaller than asked where it would otherwise leave the box.
    void Arrange(Font& font, std::string_view text, const Settings& settings);

    std::span<const Glyph> Glyphs() const { return glyphs; }
    int LineCount() const { return static_cast<int>(lines.size()); }
    /// The size after shrinking.
    float FontSize() const { return fontSize; }
    /// From the top of the first line's capitals to the last baseline, and across the widest line.
    Vec2 Extent() const { return extent; }

private:
    struct Line {
        size_t begin = 0;
        size_t end = 0;
        float width = 0.0f; ///< Ems.
    };

    void Fit(Font& font, const Settings& settings);
    void BreakLines(Font& font, float widthLimit);
    Line NextLine(Font& font, size_t begin, float widthLimit) const;
    void Place(Font& font, const Settings& settings);

    std::u32string characters;
    std::vector<Line> lines;
    std::vector<Glyph> glyphs;
    float fontSize = 0.0f;
    Vec2 extent{0.0f};
};

} // namespace Engine
