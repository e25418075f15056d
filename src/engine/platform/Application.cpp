/*
 * Gives the game its version, folders, frame rate and browser. What depends on the device goes
 * through this run's Device, while the version and identifier come from a content asset. The two
 * calls about memory tune the allocator of glibc and do nothing elsewhere.
 */
#include "engine/platform/Application.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"

#include <SDL_filesystem.h>

#include <algorithm>
#include <filesystem>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Engine::Application {
namespace {

struct Identity {
    std::string version;
    std::string identifier;

    void Describe(Fields& fields) {
        fields("version", version);
        fields("identifier", identifier);
    }
};

bool IsWebAddress(std::string_view url) {
    const auto isPlain = [](char letter) {
        return letter > ' ' && letter <= '~' && std::string_view("\"<>\\^`{|}").find(letter) == std::string_view::npos;
    };
    return (url.starts_with("http://") || url.starts_with("https://")) && std::ranges::all_of(url, isPlain);
}

} // namespace

const std::string& Version() {
    return LoadAsset<Identity>("application")->version;
}

const std::string& Identifier() {
    return LoadAsset<Identity>("application")->identifier;
}

std::string DataFolder() {
    return Device::Current().platform->DataFolder();
}

std::string FindContentFolder() {
    const std::unique_ptr<char, decltype(&SDL_free)> programFolder(SDL_GetBasePath(), SDL_free);
    std::filesystem::path folder = programFolder ? programFolder.get() : "";
    // From "/opt/game/" it tries that folder, then "/opt", and stops at the root, which has no
    // relative path. Without a program folder the loop does not run at all. The error code keeps a
    // folder that cannot be read from throwing.
    for (std::error_code ignored; folder.has_relative_path(); folder = folder.parent_path()) {
        if (std::filesystem::is_directory(folder / "content", ignored)) return folder / "content";
    }
    return "content"; // On a phone, SDL looks for a relative path inside the package.
}

void ReleaseFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void ReturnLargeBlocksAtOnce() {
#if defined(__GLIBC__)
    // Its usual size, but set: left alone, it grows with each large block freed, and those that follow stay.
    constexpr int LargeBlock = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, LargeBlock);
#endif
}

int TargetFrameRate() {
    return Device::Current().targetFrameRate;
}

void SetTargetFrameRate(int rate) {
    Device::Current().targetFrameRate = rate;
}

void SetLoading(bool loading) {
    Device::Current().loading = loading;
}

void OpenUrl(const std::string& url) {
    // The platform expects a checked address, so the check comes first.
    if (!IsWebAddress(url)) {
        Log::Error("\"{}\" is not a web address, and is not opened.", url);
    } else if (!Device::Current().platform->OpenUrl(url)) {
        Log::Warning("No browser would open {}.", url);
    }
}

} // namespace Engine::Application
