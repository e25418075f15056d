#pragma once

#include "engine/render/Bitmap.h"

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// The whole picture's area, or nothing when the file is cut short or damaged. Much cheaper than decoding it.
std::optional<PixelArea> CheckPng(std::string_view file);

/// Whether a sound file says that every pixel is opaque: it has no alpha channel and no transparent colour.
bool IsOpaquePng(std::string_view file);

std::optional<Bitmap> DecodePng(std::string_view file);
/// Decodes the file only once `CheckPng` finds it sound.
std::optional<Bitmap> DecodeSoundPng(std::string_view file);

/// False when the image is empty or the file could not be written.
[[nodiscard]] bool SavePng(const Bitmap& image, const std::string& path);

} // namespace Engine
