#pragma once

#include "engine/ui/Widget.h"

namespace Engine {

/// A widget that is seen, in a colour. It lets touches through: only a `TouchArea` takes them.
class Graphic : public Widget {
public:
    const Color& GetColor() const { return color; }
    void SetColor(const Color& value) { color = value; }
    float Alpha() const { return color.a; }
    void SetAlpha(float value) { color.a = value; }

    void Describe(Fields& fields) override;

private:
    Color color = White;
};

} // namespace Engine
