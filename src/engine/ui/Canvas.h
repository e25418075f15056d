#pragma once

#include "engine/render/Drawable.h"
#include "engine/ui/Painter.h"
#include "engine/ui/Widget.h"

namespace Engine {

class TouchArea;

enum class CanvasSpace { Screen, World };

/// The root of a tree of widgets, which it paints parents first. While disabled it shows nothing and takes no touches.
/// A canvas inside another keeps its place in the layout, but is sorted, enabled and painted on its own.
class Canvas final : public Widget, private Drawable {
public:
    /// A screen canvas is at least this large, and grows along one axis to match the shape of the screen.
    static constexpr Vec2 ReferenceSize{1080.0f, 1920.0f};
    static float PixelsPerUnit();

    /// What would take a touch at this pixel; null for nothing.
    static TouchArea* TouchAreaAt(Vec2 screenPoint);
    static void FitAllToScreen();

    CanvasSpace Space() const { return space; }
    int SortOrder() const { return sortOrder; }
    void SetSortOrder(int value);

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Draw(DrawList& list) override;

    void FitToScreen();
    std::pair<int, int> Rank() const { return {sortOrder, serial}; }

    CanvasSpace space = CanvasSpace::Screen;
    int sortOrder = 0; ///< Higher is on top; of equals, the younger.
    WorldPlacement placement;
    int serial = 0;
    bool fillsScreen = false;
};

} // namespace Engine
