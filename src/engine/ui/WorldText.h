#pragma once

#include "engine/render/Drawable.h"
#include "engine/ui/Painter.h"
#include "engine/ui/Text.h"

namespace Engine {

/// A text that stands in the world on its own, without a canvas. Its font size is in centimetres.
class WorldText final : public Text, private Drawable {
public:
    static constexpr float MetresPerUnit = 0.01f;

    void Describe(Fields& fields) override;
    bool FacesCamera() const { return placement.faceCamera; }

private:
    void OnEnable() override { SetShown(true); }
    void OnDisable() override { SetShown(false); }
    void Draw(DrawList& list) override;

    WorldPlacement placement;
    int sortOrder = 0;
};

} // namespace Engine
