#pragma once

#include "engine/ui/Anchor.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/text/TextLayout.h"

namespace Engine {

/// Outlined lettering, which shrinks rather than leave its rectangle.
class Text : public Graphic {
public:
    const std::string& GetText() const { return text; }
    void SetText(std::string_view value); ///< UTF-8. Setting the same text again costs nothing.

    float FontSize() const { return fontSize; } ///< Canvas units to the em, before any shrinking.
    void SetFontSize(float value);

    /// Whether a layout group should make it as wide as its text, as far as there is room.
    bool Hugs() const { return hug; }
    /// On one line, at the full font size.
    float NaturalWidth();

    /// Where the characters stand now.
    const TextLayout& Layout();
    /// What its letters cover, from the last baseline to the top of the capitals, in its own units.
    Rect InkRect();

    void Describe(Fields& fields) override;
    void Paint(Painter& painter) override;

private:
    void Invalidate();
    void PaintLayer(Painter& painter, float spread, float drop, const Color& layerColor) const;

    std::string text;
    float fontSize = 48.0f;
    Anchor align;
    bool wrap = false;
    bool hug = false;
    float outline = 0.09f; ///< Ems.
    float shadow = 0.07f;  ///< Ems by which a copy of the outline drops.
    Color outlineColor{0.165f, 0.106f, 0.29f, 1.0f};

    TextLayout layout;
    TextLayout::Settings laidOutWith;
    bool stale = true;
};

} // namespace Engine
