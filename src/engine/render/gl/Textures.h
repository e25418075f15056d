#pragma once

#include "engine/render/Texture.h"
#include "engine/render/frame/ResourceCache.h"
#include "engine/render/gl/Atlas.h"

namespace Engine::Gl {

/// Where a texture's pixels are: at uv * scale + offset on the layer of the OpenGL array texture `name`.
struct TextureWindow {
    unsigned name = 0;
    Vec2 scale{1.0f};
    Vec2 offset{0.0f};
    float layer = 0.0f;
};

/// The uploaded textures, mip-mapped and with premultiplied alpha. Each is an array texture, of one layer when it is
/// not in the atlas.
class Textures {
public:
    Textures();
    ~Textures();

    /// In the atlas if it is small enough, else by itself with its edges drawn out. Null gives plain white.
    TextureWindow Packed(const Texture* texture);
    /// By itself, and repeating.
    TextureWindow Alone(const Texture& texture);

    void DropOrphans();

private:
    struct Cell {
        int layer = 0;
        int x = 0, y = 0; ///< Of the texture's top left pixel.
    };

    Cell Reserve(const Texture& texture);
    /// The name of the texture's copy in `copies`, made with every level down to a pixel.
    static unsigned Upload(ResourceCache<Object<Kind::Texture>>& copies, const Texture& texture, int wrap);

    Texture white{Bitmap(4, 4, Color32{})};
    Atlas atlas;
    ResourceCache<Cell> cells;
    ResourceCache<Object<Kind::Texture>> loners;   ///< Repeating.
    ResourceCache<Object<Kind::Texture>> outsized; ///< Too large for the atlas.
};

} // namespace Engine::Gl
