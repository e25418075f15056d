/*
 * Hands out places for small images on the layers of an array texture. Reserve tries the layers in
 * order and adds one when none has room. The layer count of a texture's storage is fixed, so
 * AddLayer creates a bigger texture, copies the old layers and keeps the old texture until
 * DropRetired.
 */
#include "engine/render/gl/Atlas.h"

#include <GLES3/gl3.h>

namespace Engine::Gl {
namespace {

/// Copies every level of the first `layers` layers of `from` into the bound array texture.
void CopyLayers(unsigned from, int layers) {
    // The caller's read framebuffer is remembered here and bound again at the end.
    GLint reading = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
    const Object<Kind::Framebuffer> framebuffer;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Name());
    for (int layer = 0; layer < layers; ++layer) {
        for (int level = 0; level < Atlas::Levels; ++level) {
            glFramebufferTextureLayer(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, from, level, layer);
            // Each level halves the side: 1024, 512, 256.
            const int side = Atlas::Size >> level;
            glCopyTexSubImage3D(GL_TEXTURE_2D_ARRAY, level, 0, 0, layer, 0, 0, side, side);
        }
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(reading));
}

} // namespace

Atlas::Layer::Layer() {
    // The packer counts in blocks, 256 each way. It keeps pointers to the skyline, so a Layer must
    // not move in memory, and the list holds layers by pointer.
    stbrp_init_target(&packer, Size / Block, Size / Block, skyline.data(), static_cast<int>(skyline.size()));
}

Atlas::Atlas() = default;
Atlas::~Atlas() = default;

Atlas::Cell Atlas::Reserve(IVec2 pixels) {
    stbrp_rect place{};
    // A 64 by 32 image takes 16 by 8 blocks.
    place.w = pixels.x / Block;
    place.h = pixels.y / Block;
    // Ends at a new layer at the latest, because an empty one holds anything up to `Size`.
    for (std::size_t layer = 0;; ++layer) {
        if (layer == layers.size()) AddLayer();
        if (stbrp_pack_rects(&layers[layer]->packer, &place, 1))
            return {static_cast<int>(layer), place.x * Block, place.y * Block};
    }
}

void Atlas::AddLayer() {
    auto grown = std::make_unique<Object<Kind::Texture>>();
    const int count = static_cast<int>(layers.size()) + 1;
    // Has to be bound before CopyLayers, which writes into whatever array texture is bound.
    glBindTexture(GL_TEXTURE_2D_ARRAY, grown->Name());
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, Levels, GL_RGBA8, Size, Size, count);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    if (texture) {
        CopyLayers(texture->Name(), count - 1);
        retired.push_back(std::move(texture));
    }
    texture = std::move(grown);
    layers.push_back(std::make_unique<Layer>());
}

} // namespace Engine::Gl
