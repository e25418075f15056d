#include "engine/content/ContentFiles.h"

#include "engine/core/PerRun.h"

#include <SDL_rwops.h>
#include <fmt/core.h>

#include <map>
#include <memory>

namespace Engine {
namespace {

struct Source {
    std::string root;
    std::map<std::string, std::string> provided;
};

} // namespace

ContentError::ContentError(std::string_view file, std::string_view problem)
    : std::runtime_error(fmt::format("content/{}: {}", file, problem)) {}

void ContentFiles::SetRoot(std::string folder) {
    PerRun<Source>().root = std::move(folder);
}

void ContentFiles::Provide(std::string path, std::string bytes) {
    PerRun<Source>().provided[std::move(path)] = std::move(bytes);
}

std::string ContentFiles::Read(const std::string& path) {
    const Source& source = PerRun<Source>();
    // The path must match the provided one exactly; no folder is put before it.
    if (const auto found = source.provided.find(path); found != source.provided.end()) return found->second;
    return ReadFrom(source.root, path);
}

std::string ContentFiles::ReadFrom(const std::string& folder, const std::string& path) {
    std::size_t size = 0;
    // SDL allocated the bytes, so SDL must free them, even if copying them throws.
    const std::unique_ptr<void, decltype(&SDL_free)> bytes(SDL_LoadFile((folder + "/" + path).c_str(), &size),
                                                           SDL_free);
    if (!bytes) throw MissingFile(path);
    // The explicit size keeps zero bytes inside binary files.
    return {static_cast<const char*>(bytes.get()), size};
}

} // namespace Engine
