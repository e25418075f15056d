/*
 * Holds pictures of two kinds, told apart by whether the path is empty. One from a file keeps only
 * its path, size and opacity, and Read decodes the pixels anew for each call. One painted at run
 * time keeps its pixels, and Write logs each patch so that ChangedSince can tell a copy which part
 * to refresh.
 */
#include "engine/render/Texture.h"

#include "engine/content/ContentFiles.h"
#include "engine/render/PicturesAhead.h"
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

Texture::Texture(std::string filePath, const std::string& file) : path(std::move(filePath)) {
    const std::optional<PixelArea> area = CheckPng(file);
    if (!area) throw ContentError(path, Damaged);
    width = area->width;
    height = area->height;
    opaque = IsOpaquePng(file);
}

void Texture::Write(int x, int y, const Bitmap& patch) {
    // An empty patch must leave before both the list and the revision, which grow together:
    // revision r has seen r - 1 writes.
    if (patch.pixels.empty()) return;
    pixels.Paste(patch, x, y);
    writes.push_back({x, y, patch.width, patch.height});
    MarkChanged();
}

Bitmap Texture::Read(const PixelArea& area) const {
    if (path.empty()) return pixels.Cropped(area);
    std::optional<Bitmap> decoded = PicturesAhead::Take(path);
    if (!decoded) decoded = DecodeSoundPng(ContentFiles::Read(path));
    // The size was fixed when the file was first checked, so a file since replaced by one of
    // another size is refused too.
    if (!decoded || decoded->width != width || decoded->height != height) throw ContentError(path, Damaged);
    if (area.width == width && area.height == height) return *std::move(decoded);
    return decoded->Cropped(area);
}

PixelArea Texture::ChangedSince(unsigned revision) const {
    if (revision == 0) return {0, 0, width, height};
    IVec2 low(width, height);
    IVec2 high(0);
    // Revision 3 has seen two writes, so the span starts at index 2. The result is one box round
    // the later writes, including any unpainted gap between them.
    for (const PixelArea& write : std::span(writes).subspan(revision - 1)) {
        low = glm::min(low, IVec2(write.x, write.y));
        high = glm::max(high, IVec2(write.x + write.width, write.y + write.height));
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

} // namespace Engine
