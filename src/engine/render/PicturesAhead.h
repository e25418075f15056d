#pragma once

#include "engine/render/Bitmap.h"

#include <future>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {

/// Decodes the pictures that the first frame shows on a worker from the program's start, while the window opens,
/// rather than in that frame. While it lives, the first read of such a texture's pixels takes them from here, waiting
/// for them if need be. One at a time, and main thread only.
class PicturesAhead {
public:
    /// `files` are below `contentFolder`: "sprites/ui/loading.png".
    PicturesAhead(const std::string& contentFolder, const std::vector<std::string>& files);
    PicturesAhead(const PicturesAhead&) = delete;
    PicturesAhead& operator=(const PicturesAhead&) = delete;
    ~PicturesAhead(); ///< Waits for the workers.

    /// The pixels of "sprites/ui/loading.png", once. Null when it was not decoded ahead, or is missing or damaged: read
    /// in turn, it then fails as it would have done.
    static std::optional<Bitmap> Take(const std::string& file);

private:
    using Pictures = std::unordered_map<std::string, std::optional<Bitmap>>;

    static PicturesAhead* current;
    std::future<Pictures> decoding; ///< On one worker: it is done long before the first frame.
    Pictures decoded;
};

} // namespace Engine
