#pragma once

#include "engine/render/Texture.h"
#include "engine/render/frame/ResourceCache.h"
#include "engine/render/gl/GlObject.h"

namespace Engine::Gl {

/// Where a texture's pixels are: at uv * scale + offset in the OpenGL texture `name`.
struct TextureWindow {
    unsigned name = 0;
    Vec2 scale{1.0f};
    Vec2 offset{0.0f};
};

/// The uploaded textures, mip-mapped and with premultiplied alpha.
class Textures {
public:
    Textures();
    ~Textures();

    /// On an atlas page, if it is small enough. Null gives plain white.
    TextureWindow Packed(const Texture* texture);
    /// By itself, and repeating.
    TextureWindow Alone(const Texture& texture);

    void DropOrphans();

private:
    class Page;

    struct Cell {
        unsigned page = 0;
        int x = 0, y = 0; ///< Of the texture's top left pixel.
    };

    Cell Reserve(const Texture& texture);

    Texture white{Bitmap(4, 4, Color32{})};
    std::vector<std::unique_ptr<Page>> pages;
    ResourceCache<Cell> cells;
    ResourceCache<Object<Kind::Texture>> loners;
};

} // namespace Engine::Gl
