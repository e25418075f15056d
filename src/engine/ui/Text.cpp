/*
 * Lays out a string in its rectangle and paints it glyph by glyph in up to three layers. Changes
 * only mark the layout stale; Layout arranges again when it is stale or its settings differ, which
 * is how a resized rectangle is noticed. Paint calls Layout before PaintLayer, which reads the
 * stored result as it stands.
 */
#include "engine/ui/Text.h"

#include "engine/content/Fields.h"
#include "engine/ui/Painter.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/GlyphCache.h"

namespace Engine {

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("text", text);
    fields("fontSize", fontSize, Above(0));
    fields("align", align);
    fields("wrap", wrap);
    fields("hug", hug);
    fields("outline", outline, AtLeast(0));
    fields("shadow", shadow, AtLeast(0));
    fields("outlineColor", outlineColor);
    PerRun<Font>(); // A damaged font stops the start, like any other content.
}

void Text::SetText(std::string_view value) {
    if (text == value) return;
    text = value;
    Invalidate();
}

void Text::SetFontSize(float value) {
    if (std::exchange(fontSize, value) != value) Invalidate();
}

void Text::Invalidate() {
    stale = true;
    // Only hugging text has a width that its group takes from the lettering.
    if (hug) GetRectTransform().InvalidateParentLayout();
}

float Text::NaturalWidth() {
    layout.Arrange(PerRun<Font>(), text, {.fontSize = fontSize});
    // The measuring overwrote the arrangement for the rectangle, so the next Layout has to redo
    // it.
    stale = true;
    return layout.Extent().x;
}

const TextLayout& Text::Layout() {
    const TextLayout::Settings settings{fontSize, GetRectTransform().LocalRect().size, align.Point(), wrap};
    if (stale || settings != laidOutWith) layout.Arrange(PerRun<Font>(), text, settings);
    laidOutWith = settings;
    stale = false;
    return layout;
}

Rect Text::InkRect() {
    const Vec2 extent = Layout().Extent();
    const Rect& box = GetRectTransform().LocalRect();
    // Text 120 wide, centred in a box of 200, starts 40 from the left.
    return {box.position + (box.size - extent) * align.Point(), extent};
}

void Text::Paint(Painter& painter) {
    if (Alpha() <= 0.0f || Layout().FontSize() <= 0.0f) return;
    // The dark layers overlap, so they fade faster than the face.
    const Color ink(Vec3(outlineColor), outlineColor.a * Alpha() * Alpha());
    // Painted from back to front: shadow, outline, face. At half alpha the first two are down to a
    // quarter of their own.
    if (shadow > 0.0f) PaintLayer(painter, outline, shadow, ink);
    if (outline > 0.0f) PaintLayer(painter, outline, 0.0f, ink);
    PaintLayer(painter, 0.0f, 0.0f, GetColor());
}

void Text::PaintLayer(Painter& painter, float spread, float drop, const Color& layerColor) const {
    GlyphCache& cache = PerRun<GlyphCache>();
    const float em = layout.FontSize();
    // Uses the size after shrinking, so the glyphs are fetched at about the size they are shown.
    const int pixelSize = GlyphCache::SizeFor(painter.PixelsPerEm(em));
    const Vec2 origin = GetRectTransform().LocalRect().position - Vec2(0.0f, drop * em);
    for (const auto& [character, pen] : layout.Glyphs()) {
        const GlyphCache::Glyph& glyph = cache.Get(character, pixelSize, spread);
        // Glyph areas are in ems, while pens are already in the text's units.
        const Rect area{origin + pen + glyph.area.position * em, glyph.area.size * em};
        painter.AddRect(glyph.sheet, area, glyph.window, layerColor);
    }
}

} // namespace Engine
