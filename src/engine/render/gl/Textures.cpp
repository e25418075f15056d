#include "engine/render/gl/Textures.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <optional>

namespace Engine::Gl {
namespace {

/// A layer of the atlas takes all its memory at once, so it is kept small, and the larger pictures go by themselves.
constexpr int LargestPacked = 512;
/// Cells have a margin of a block.
constexpr int Block = Atlas::Block;
static_assert(LargestPacked + 2 * Block <= Atlas::Size);

int RoundUpToBlock(int pixels) {
    return (pixels + Block - 1) / Block * Block;
}

Bitmap Premultiplied(Bitmap image) {
    for (Color32& pixel : image.pixels) pixel = pixel.Premultiplied();
    return image;
}

/// The next smaller level of a mip chain: half as wide and high, but never less than one pixel.
Bitmap Halved(const Bitmap& image) {
    Bitmap half(std::max(image.width / 2, 1), std::max(image.height / 2, 1));
    const int right = std::min(1, image.width - 1);
    const int down = std::min(1, image.height - 1);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            const Color32 a = image.At(2 * x, 2 * y), b = image.At(2 * x + right, 2 * y);
            const Color32 c = image.At(2 * x, 2 * y + down), d = image.At(2 * x + right, 2 * y + down);
            const auto mean = [&](std::uint8_t Color32::*channel) {
                return static_cast<std::uint8_t>((a.*channel + b.*channel + c.*channel + d.*channel + 2) / 4);
            };
            half.At(x, y) = {mean(&Color32::r), mean(&Color32::g), mean(&Color32::b), mean(&Color32::a)};
        }
    }
    return half;
}

/// The pixels of `area`, which may reach beyond the texture: there its edge is repeated.
Bitmap ReadWithMargin(const Texture& texture, const PixelArea& area) {
    const int left = std::max(area.x, 0);
    const int top = std::max(area.y, 0);
    const Bitmap inside = texture.Read({left, top, std::min(area.x + area.width, texture.Width()) - left,
                                        std::min(area.y + area.height, texture.Height()) - top});
    Bitmap image(area.width, area.height);
    for (int y = 0; y < area.height; ++y)
        for (int x = 0; x < area.width; ++x)
            image.At(x, y) = inside.At(std::clamp(area.x + x - left, 0, inside.width - 1),
                                       std::clamp(area.y + y - top, 0, inside.height - 1));
    return image;
}

/// Whole blocks around `area`, with one more on every side.
PixelArea BlocksAround(const PixelArea& area) {
    const int x = area.x / Block * Block - Block;
    const int y = area.y / Block * Block - Block;
    return {x, y, RoundUpToBlock(area.x + area.width) + Block - x, RoundUpToBlock(area.y + area.height) + Block - y};
}

} // namespace

Textures::Textures() = default;
Textures::~Textures() = default;

TextureWindow Textures::Packed(const Texture* wanted) {
    const Texture& texture = wanted ? *wanted : white;
    if (std::max(texture.Width(), texture.Height()) > LargestPacked)
        return {Upload(outsized, texture, GL_CLAMP_TO_EDGE)};
    const Cell& cell = cells.Get(texture, [&](Cell& copy, unsigned revision) {
        if (revision == 0) copy = Reserve(texture);
        const PixelArea area = BlocksAround(texture.ChangedSince(revision));
        Bitmap image = Premultiplied(ReadWithMargin(texture, area));
        glBindTexture(GL_TEXTURE_2D_ARRAY, atlas.Name());
        for (int level = 0; level < Atlas::Levels; ++level) {
            if (level > 0) image = Halved(image);
            glTexSubImage3D(GL_TEXTURE_2D_ARRAY, level, (copy.x + area.x) >> level, (copy.y + area.y) >> level,
                            copy.layer, image.width, image.height, 1, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
        }
    });
    const Vec2 page(Atlas::Size);
    return {atlas.Name(), Vec2(texture.Width(), texture.Height()) / page, Vec2(cell.x, cell.y) / page,
            static_cast<float>(cell.layer)};
}

Textures::Cell Textures::Reserve(const Texture& texture) {
    const PixelArea blocks = BlocksAround({0, 0, texture.Width(), texture.Height()});
    const Atlas::Cell place = atlas.Reserve({blocks.width, blocks.height});
    return {place.layer, place.x - blocks.x, place.y - blocks.y};
}

TextureWindow Textures::Alone(const Texture& texture) {
    return {Upload(loners, texture, GL_REPEAT)};
}

/// The smaller levels are made here rather than by the driver: the software rasteriser takes a tenth of a second and
/// more to make them for even a small texture.
unsigned Textures::Upload(ResourceCache<Object<Kind::Texture>>& copies, const Texture& texture, int wrap) {
    const auto upload = [&](const Object<Kind::Texture>& copy, unsigned) {
        Bitmap image = Premultiplied(texture.Read({0, 0, texture.Width(), texture.Height()}));
        glBindTexture(GL_TEXTURE_2D_ARRAY, copy.Name());
        for (int level = 0;; ++level) {
            glTexImage3D(GL_TEXTURE_2D_ARRAY, level, GL_RGBA8, image.width, image.height, 1, 0, GL_RGBA,
                         GL_UNSIGNED_BYTE, image.pixels.data());
            if (image.width <= 1 && image.height <= 1) break;
            image = Halved(image);
        }
        glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
        glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, wrap);
    };
    return copies.Get(texture, upload).Name();
}

void Textures::DropOrphans() {
    atlas.DropRetired();
    cells.DropOrphans();
    loners.DropOrphans();
    outsized.DropOrphans();
}

} // namespace Engine::Gl
