#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/gl/GlObject.h"

#include <stb/stb_rect_pack.h>

#include <array>
#include <memory>
#include <vector>

namespace Engine::Gl {

/// Small textures packed onto the layers of one array texture, so that a batch can draw from all of them at once. It
/// gains a layer whenever those it has are full, and copies them over; its name then changes.
class Atlas {
public:
    static constexpr int Size = 1024;
    static constexpr int Levels = 3;
    /// The pixels that make one texel of the smallest level. Cells are aligned to it.
    static constexpr int Block = 1 << (Levels - 1);

    struct Cell {
        int layer = 0;
        int x = 0, y = 0; ///< Of the area's top left pixel.
    };

    Atlas();
    ~Atlas();

    /// A place for `pixels`, whose width and height are whole blocks and at most `Size`.
    Cell Reserve(IVec2 pixels);
    unsigned Name() const { return texture->Name(); }
    /// Lets go of what the last growth replaced, once nothing that was drawn with it is pending.
    void DropRetired() { retired.clear(); }

private:
    struct Layer {
        Layer();

        stbrp_context packer{};
        std::array<stbrp_node, Size / Block> skyline{};
    };

    void AddLayer();

    std::unique_ptr<Object<Kind::Texture>> texture;
    std::vector<std::unique_ptr<Layer>> layers;
    std::vector<std::unique_ptr<Object<Kind::Texture>>> retired;
};

} // namespace Engine::Gl
