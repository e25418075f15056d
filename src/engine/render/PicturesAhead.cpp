/*
 * Decodes a list of pictures on a worker and hands each out once. The first Take collects the
 * whole result, waiting if need be; later ones only look in the map.
 */
#include "engine/render/PicturesAhead.h"

#include "engine/content/ContentFiles.h"
#include "engine/render/Png.h"

namespace Engine {
namespace {

std::optional<Bitmap> Decode(const std::string& contentFolder, const std::string& file) {
    try {
        return DecodeSoundPng(ContentFiles::ReadFrom(contentFolder, file));
    } catch (const ContentError&) {
        // An empty entry, so that one unreadable file does not cost the other pictures.
        return std::nullopt;
    }
}

} // namespace

PicturesAhead* PicturesAhead::current = nullptr;

PicturesAhead::PicturesAhead(const std::string& contentFolder, const std::vector<std::string>& files)
    : decoding(std::async(std::launch::async, [contentFolder, files] {
          // Works on copies of the arguments, as the constructor can return before they are read.
          Pictures pictures;
          for (const std::string& file : files) pictures.emplace(file, Decode(contentFolder, file));
          return pictures;
      })) {
    current = this;
}

PicturesAhead::~PicturesAhead() {
    current = nullptr;
}

std::optional<Bitmap> PicturesAhead::Take(const std::string& file) {
    if (!current) return std::nullopt;
    // Collecting the result leaves the future invalid, so this happens once.
    if (current->decoding.valid()) current->decoded = current->decoding.get();
    const auto found = current->decoded.find(file);
    if (found == current->decoded.end()) return std::nullopt;
    std::optional<Bitmap> picture = std::move(found->second);
    current->decoded.erase(found);
    return picture;
}

} // namespace Engine
