/*
 * Reads the request, has the studio take the pictures, lays them out on one sheet and saves it.
 * The exit code is 0 only when the file was written.
 */
#include "engine/render/Png.h"
#include "preview/Studio.h"

#include <fmt/core.h>

#include <algorithm>

namespace {

/// In rows that fit a monitor.
Engine::Bitmap Tile(const std::vector<Engine::Bitmap>& pictures) {
    constexpr int WidestSheet = 2200;
    const int count = static_cast<int>(pictures.size());
    const int width = pictures.front().width;
    const int height = pictures.front().height;
    // Ten pictures 256 wide get 2200 / 256 = 8 columns, and the height below rounds up to 2 rows.
    // A picture wider than the limit still gets one column.
    const int columns = std::clamp(WidestSheet / width, 1, count);
    Engine::Bitmap sheet(columns * width, (count + columns - 1) / columns * height, {40, 40, 48, 255});
    int index = 0;
    for (const Engine::Bitmap& picture : pictures) {
        sheet.Paste(picture, index % columns * width, index / columns * height);
        ++index;
    }
    return sheet;
}

} // namespace

int main(int count, char** words) {
    try {
        const auto request = Preview::Request::Parse(std::vector<std::string>(words + 1, words + count));
        if (Engine::SavePng(Tile(Preview::Studio(request).TakePictures()), request.output)) return 0;
        fmt::print(stderr, "preview: cannot write {}\n", request.output);
    } catch (const std::invalid_argument& error) {
        // Caught before its base class std::exception, so that a bad command line also brings up
        // the usage text.
        fmt::print(stderr, "preview: {}\n\n{}", error.what(), Preview::Usage);
    } catch (const std::exception& error) {
        fmt::print(stderr, "preview: {}\n", error.what());
    }
    return 1;
}
