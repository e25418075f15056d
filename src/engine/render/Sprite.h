#pragma once

#include "engine/render/Texture.h"

namespace Engine {

/// A whole texture with the borders that keep their size when it is stretched.
struct Sprite {
    static Asset<Sprite> Load(const std::string& name);

    /// In pixels.
    Vec2 Size() const { return {texture->Width(), texture->Height()}; }

    std::string name;
    Asset<Texture> texture;
    Vec4 border{0.0f}; ///< Left, bottom, right and top, in pixels.
};

} // namespace Engine
