#pragma once

#include "engine/render/Renderer.h"

#include <optional>

namespace Engine {

struct Sprite;

/// Shows a sprite in the world, unlit and centred in its object's xy plane. It needs no material.
class SpriteRenderer final : public Renderer {
public:
    void SetSprite(Asset<Sprite> value) { sprite = std::move(value); }
    const Color& GetColor() const { return color; }
    void SetColor(const Color& value) { color = value; }

    BoundingBox WorldBounds() const override;
    void Describe(Fields& fields) override;
    void Draw(DrawList& list) override;

private:
    Vec2 HalfSize() const;

    Asset<Sprite> sprite;
    Color color = White;
    std::optional<Vec2> size; ///< Metres; without it, 100 pixels make a metre.
    Blend blend = Blend::Alpha;
    bool onTop = false;
    int order = 0;
};

} // namespace Engine
