#pragma once

#include "engine/ui/RectTransform.h"

namespace Engine {

class Painter;

/// A component that has a rectangle on a canvas.
class Widget : public Component {
public:
    RectTransform& GetRectTransform() const;

    /// May change how this object and all below it are painted.
    virtual void Prepare(Painter& /*painter*/) const {}
    virtual void Paint(Painter& /*painter*/) {}

protected:
    void OnCreate() override { GetRectTransform(); }

private:
    mutable Ref<RectTransform> rectTransform;
};

} // namespace Engine
