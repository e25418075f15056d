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

    /// On an atlas page if it is small enough, else by itself with its edges drawn out. Null gives plain white.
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
    /// The name of the texture's copy in `copies`, made with every level down to a pixel.
    static unsigned Upload(ResourceCache<Object<Kind::Texture>>& copies, const Texture& texture, int wrap);

    Texture white{Bitmap(4, 4, Color32{})};
    std::vector<std::unique_ptr<Page>> pages;
    ResourceCache<Cell> cells;
    ResourceCache<Object<Kind::Texture>> loners;   ///< Repeating.
    ResourceCache<Object<Kind::Texture>> outsized; ///< Too large for a page.
};

} // namespace Engine::Gl
