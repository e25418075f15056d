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
    /// Checks the PNG file; it is read again and decoded when something first draws it, so that the pictures not yet
    /// drawn, and those already copied to the graphics, cost no memory here.
    static Asset<Texture> Load(const std::string& name);

    /// A texture painted at run time, such as a sheet of glyphs.
    explicit Texture(Bitmap bitmap);
    /// `file` holds the bytes of the file at `filePath` under `content/`.
    Texture(std::string filePath, const std::string& file);

    int Width() const { return width; }
    int Height() const { return height; }
    /// Every pixel, as a picture file tells without being decoded. One painted at run time never says so.
    bool IsOpaque() const { return opaque; }

    /// Paints `patch` with its top left corner at (x, y). Only for textures made from a bitmap.
    void Write(int x, int y, const Bitmap& patch);

    /// A copy of the pixels inside `area`. Throws `ContentError` when the file has gone or changed for the worse.
    Bitmap Read(const PixelArea& area) const;
    /// What was painted after the given revision; everything for revision 0.
    PixelArea ChangedSince(unsigned revision) const;

private:
    std::string path; ///< Empty for a texture painted at run time.
    Bitmap pixels;
    std::vector<PixelArea> writes;
    int width = 0;
    int height = 0;
    bool opaque = false;
};

} // namespace Engine
