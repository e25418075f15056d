#include "engine/platform/Storage.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace Engine {
namespace {

bool WriteWithMode(const std::string& path, const char* mode, std::string_view bytes) {
    std::FILE* const file = std::fopen(path.c_str(), mode);
    if (!file) return false;
    const bool written = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && written;
}

} // namespace

Storage& Storage::Disk() {
    static Storage disk;
    return disk;
}

bool Storage::Exists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0 || errno != ENOENT; // In doubt it is there, and so not to be overwritten.
}

std::size_t Storage::Size(const std::string& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    return error ? 0 : size;
}

std::optional<std::string> Storage::Read(const std::string& path) {
    std::FILE* const file = std::fopen(path.c_str(), "rb");
    if (!file) return std::nullopt;
    std::string bytes;
    std::array<char, 4096> chunk{};
    while (const std::size_t count = std::fread(chunk.data(), 1, chunk.size(), file)) bytes.append(chunk.data(), count);
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) return std::nullopt;
    return bytes;
}

bool Storage::Write(const std::string& path, std::string_view bytes) {
    return WriteWithMode(path, "wb", bytes);
}

bool Storage::Append(const std::string& path, std::string_view bytes) {
    return WriteWithMode(path, "ab", bytes);
}

bool Storage::Sync(const std::string& path) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return false;
    const bool synced = fsync(descriptor) == 0;
    close(descriptor);
    return synced;
}

bool Storage::Rename(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

bool Storage::Remove(const std::string& path) {
    return std::remove(path.c_str()) == 0;
}

bool Storage::Replace(const std::string& path, std::string_view bytes) {
    const std::string temporary = path + ".tmp";
    if (Write(temporary, bytes) && Sync(temporary) && Rename(temporary, path))
        return Sync(std::filesystem::path(path).replace_filename("."));
    Remove(temporary);
    return false;
}

} // namespace Engine
