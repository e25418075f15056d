/*
 * Works on whole files through POSIX, C stdio and std::filesystem calls, keeping no state between
 * calls. `Replace` is built from the other operations: it writes a neighbouring file, syncs it,
 * renames it over the target and then syncs the folder. It reaches them through virtual calls, so
 * an override of any of them takes part in it.
 */
#include "engine/platform/Storage.h"

#include <fcntl.h>
#include <sys/stat.h>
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
    // An empty view may hold a null pointer, so it skips the write; opening the file has already
    // created it.
    const bool written = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // Closing comes first in the expression, so that it happens even after a short write. It also
    // flushes the buffer, so a full disk may show only here.
    return std::fclose(file) == 0 && written;
}

std::optional<std::string> ReadPlainFile(int descriptor) {
    struct stat status {};
    if (fstat(descriptor, &status) != 0) return std::nullopt;
    if (!S_ISREG(status.st_mode)) {
        errno = EINVAL;
        return std::nullopt;
    }
    std::string bytes;
    std::array<char, 4096> chunk{};
    for (;;) {
        // A read may give less than was asked for, and only 0 means the end: 5000 bytes may come
        // as 4096, 904 and then 0. One broken off by a signal is tried again.
        const ssize_t count = read(descriptor, chunk.data(), chunk.size());
        if (count == 0) return bytes;
        if (count > 0) {
            bytes.append(chunk.data(), static_cast<std::size_t>(count));
        } else if (errno != EINTR) {
            return std::nullopt;
        }
    }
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

bool Storage::IsSpecial(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode);
}

std::optional<std::string> Storage::Read(const std::string& path) {
    // Not blocking, so that a pipe put in the file's place opens at once, and is then refused.
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) return std::nullopt;
    std::optional<std::string> bytes = ReadPlainFile(descriptor);
    // `close` may change `errno`, which still has to tell why the read failed.
    const int reason = errno;
    close(descriptor);
    errno = reason;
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
    // The bytes must be on the disk before the rename, or a power cut could leave the new name on
    // an unfinished file. The folder is synced last, to make the rename itself last: for "a/save"
    // that is "a/.", and for a bare "save" it is ".".
    if (Write(temporary, bytes) && Sync(temporary) && Rename(temporary, path))
        return Sync(std::filesystem::path(path).replace_filename("."));
    const int reason = errno; // The write's, not the clearing up's.
    Remove(temporary);
    errno = reason;
    return false;
}

} // namespace Engine
