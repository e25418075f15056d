#pragma once

#include "engine/content/Asset.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Resource.h"

#include <string>
#include <vector>

namespace Engine {

/// A picture to draw with. Texture coordinates run from (0, 0) at its top left to (1, 1) at its bottom right.
class Texture final : public Resource {
public:
    /// Checks the PNG file; its pixels are not decoded until something draws them.
    static Asset<Texture> Load(const std::string& name);

    /// A texture painted at run time, such as a sheet of glyphs.
    explicit Texture(Bitmap bitmap);
    Texture(std::string filePath, std::string file);

    int Width() const { return width; }
    int Height() const { return height; }
    /// Every pixel, as a picture file tells without being decoded. One painted at run time never says so.
    bool IsOpaque() const { return opaque; }

    /// Paints `patch` with its top left corner at (x, y). Only for textures made from a bitmap.
    void Write(int x, int y, const Bitmap& patch);

    /// A copy of the pixels inside `area`.
    Bitmap Read(const PixelArea& area) const;
    /// What was painted after the given revision; everything for revision 0.
    PixelArea ChangedSince(unsigned revision) const;

private:
    std::string path;
    std::string png;
    Bitmap pixels;
    std::vector<PixelArea> writes;
    int width = 0;
    int height = 0;
    bool opaque = false;
};

} // namespace Engine
