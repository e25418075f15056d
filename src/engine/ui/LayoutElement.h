#pragma once

#include "engine/ui/Widget.h"

namespace Engine {

/// Tells a layout group how to treat this child.
class LayoutElement final : public Widget {
public:
    float PreferredHeight() const { return preferredSize.y; }
    void SetPreferredHeight(float value);

    /// A side below zero is left to the child's own rectangle.
    Vec2 PreferredSize() const { return preferredSize; }
    /// Its share of the room that a row or a column has to spare.
    float Flexible() const { return flexible; }
    bool IgnoresLayout() const { return ignoreLayout; }

    void Describe(Fields& fields) override;

private:
    Vec2 preferredSize{-1.0f};
    float flexible = 0.0f;
    bool ignoreLayout = false;
};

} // namespace Engine
