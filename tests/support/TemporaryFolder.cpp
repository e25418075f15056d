/*
 * Gives a test a folder of its own under the system's temporary one and removes it at the end.
 * Names passed to Write and Read are appended to the path as they are, which is why it ends in a
 * separator.
 */
#include "support/TemporaryFolder.h"

#include "engine/platform/Storage.h"

#include <filesystem>
#include <random>
#include <stdexcept>

namespace Testing {

TemporaryFolder::TemporaryFolder() {
    namespace fs = std::filesystem;
    std::random_device entropy;
    do path = fs::temp_directory_path() / ("skyhaul-" + std::to_string(entropy()));
    while (!fs::create_directory(path));
    fs::permissions(path, fs::perms::owner_all);
    path += '/';
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // Taking the error code keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path, ignored);
}

void TemporaryFolder::Write(const std::string& name, const std::string& bytes) const {
    const std::filesystem::path file = path + name;
    std::filesystem::create_directories(file.parent_path());
    if (!Engine::Storage::Disk().Write(file, bytes)) throw std::runtime_error("Cannot write " + file.string());
}

std::string TemporaryFolder::Read(const std::string& name) const {
    return Engine::Storage::Disk().Read(path + name).value_or("");
}

} // namespace Testing
