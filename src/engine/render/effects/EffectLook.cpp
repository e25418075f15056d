/*
 * Reads the look shared by effects and turns it into a batch style, leaving out the colour, which
 * callers put into the vertices themselves.
 */
#include "engine/render/effects/EffectLook.h"

#include "engine/content/Fields.h"
#include "engine/render/Sprite.h"

namespace Engine {

void EffectLook::Describe(Fields& fields) {
    fields("sprite", sprite);
    fields("color", color);
    fields("additive", additive);
    fields("onTop", onTop);
    fields("order", order);
}

// Without a sprite the texture is null, which stands for plain white.
BatchStyle EffectLook::Style(float depth) const {
    return {.texture = sprite ? sprite->texture.get() : nullptr,
            .blend = additive ? Blend::Additive : Blend::Alpha,
            .space = onTop ? BatchSpace::WorldOnTop : BatchSpace::World,
            .order = order,
            .depth = depth};
}

} // namespace Engine
