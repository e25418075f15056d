#include "engine/render/Texture.h"

#include "engine/content/ContentFiles.h"
#include "engine/render/Png.h"

#include <span>

namespace Engine {
namespace {

constexpr std::string_view Damaged = "not a sound PNG image";

} // namespace

Asset<Texture> Texture::Load(const std::string& name) {
    const std::string path = name + ".png";
    return std::make_shared<Texture>(path, ContentFiles::Read(path));
}

Texture::Texture(Bitmap bitmap) : pixels(std::move(bitmap)), width(pixels.width), height(pixels.height) {}

Texture::Texture(std::string filePath, std::string file) : path(std::move(filePath)), png(std::move(file)) {
    const std::optional<PixelArea> area = CheckPng(png);
    if (!area) throw ContentError(path, Damaged);
    width = area->width;
    height = area->height;
    opaque = IsOpaquePng(png);
}

void Texture::Write(int x, int y, const Bitmap& patch) {
    if (patch.pixels.empty()) return;
    pixels.Paste(patch, x, y);
    writes.push_back({x, y, patch.width, patch.height});
    MarkChanged();
}

Bitmap Texture::Read(const PixelArea& area) const {
    if (png.empty()) return pixels.Cropped(area);
    const std::optional<Bitmap> decoded = DecodePng(png);
    if (!decoded) throw ContentError(path, Damaged);
    return decoded->Cropped(area);
}

PixelArea Texture::ChangedSince(unsigned revision) const {
    if (revision == 0) return {0, 0, width, height};
    IVec2 low(width, height);
    IVec2 high(0);
    for (const PixelArea& write : std::span(writes).subspan(revision - 1)) {
        low = glm::min(low, IVec2(write.x, write.y));
        high = glm::max(high, IVec2(write.x + write.width, write.y + write.height));
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

} // namespace Engine
