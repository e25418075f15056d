#include "engine/render/Bitmap.h"

#include <algorithm>
#include <cassert>

namespace Engine {

Bitmap::Bitmap(int width, int height, Color32 fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width * height), fill) {}

void Bitmap::Paste(const Bitmap& source, int x, int y) {
    assert(x >= 0 && y >= 0 && x + source.width <= width && y + source.height <= height);
    for (int row = 0; row < source.height; ++row)
        std::copy_n(source.pixels.begin() + row * source.width, source.width, pixels.begin() + (y + row) * width + x);
}

Bitmap Bitmap::Cropped(const PixelArea& area) const {
    assert(area.x >= 0 && area.y >= 0 && area.x + area.width <= width && area.y + area.height <= height);
    Bitmap part(area.width, area.height);
    for (int row = 0; row < area.height; ++row)
        std::copy_n(pixels.begin() + (area.y + row) * width + area.x, area.width,
                    part.pixels.begin() + row * area.width);
    return part;
}

} // namespace Engine
