#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {

/// Content that is missing, damaged or wrong. The message names the file.
class ContentError : public std::runtime_error {
public:
    ContentError(std::string_view file, std::string_view problem);
};

class MissingFile final : public ContentError {
public:
    explicit MissingFile(std::string_view file) : ContentError(file, "the file is missing or cannot be read") {}
};

/// The files under `content/`, by their path there.
namespace ContentFiles {

void SetRoot(std::string folder);

/// Has `path` read as `bytes` for the rest of this run, whatever is stored.
void Provide(std::string path, std::string bytes);

std::string Read(const std::string& path); ///< Throws `ContentError`.

/// The file at `path` under `folder`, read on any thread, past what this run was given in its place. Throws
/// `MissingFile`.
std::string ReadFrom(const std::string& folder, const std::string& path);

} // namespace ContentFiles
} // namespace Engine
