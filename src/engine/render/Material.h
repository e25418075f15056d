#pragma once

#include "engine/content/Asset.h"
#include "engine/render/PropertyBlock.h"

namespace Engine {

class Texture;

enum class Shading { Lit, Unlit, Water };

enum class Blend { Opaque, Alpha, Additive };

/// How a mesh is drawn.
class Material final : public PropertyBlock {
public:
    Material();
    void Describe(Fields& fields);

    Shading shading = Shading::Lit;
    Blend blend = Blend::Opaque;
    Asset<Texture> texture;
    float outline = 0.0f; ///< Metres.
    bool castsShadow = false;
    bool doubleSided = false;
    bool onTop = false; ///< Blended materials only: shows through whatever stands in front.
};

} // namespace Engine
