/*
 * Sets the defaults that make a new material show its texture unchanged, and passes its settings
 * to Fields.
 */
#include "engine/render/Material.h"

#include "engine/content/Fields.h"
#include "engine/render/Texture.h"

namespace Engine {

Material::Material() {
    SetColor(Property::Tint, White);
    SetColor(Property::Emission, {0.0f, 0.0f, 0.0f, 1.0f});
    // Scale 1 and offset 0; left unset, the scale would read as zero.
    SetVector(Property::TextureWindow, {1.0f, 1.0f, 0.0f, 0.0f});
}

void Material::Describe(Fields& fields) {
    fields("shading", shading);
    fields("blend", blend);
    fields("texture", texture);
    fields("outline", outline, AtLeast(0));
    fields("castsShadow", castsShadow);
    fields("doubleSided", doubleSided);
    fields("onTop", onTop);
    DescribeProperties(fields);
}

} // namespace Engine
