#pragma once

#include "engine/ui/Widget.h"

namespace Engine {

/// Fades its object and everything below it.
class CanvasGroup final : public Widget {
public:
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = Clamp01(value); }

    void Describe(Fields& fields) override;
    void Prepare(Painter& painter) const override;

private:
    float alpha = 1.0f;
};

} // namespace Engine
