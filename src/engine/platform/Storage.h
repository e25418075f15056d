#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// The player's writable files. Each operation reports whether it worked, and leaves `errno` saying why not; tests
/// override them to make one fail.
class Storage {
public:
    /// The real disk.
    static Storage& Disk();

    virtual ~Storage() = default;

    virtual bool Exists(const std::string& path);
    /// Bytes; 0 when there is no such file.
    virtual std::size_t Size(const std::string& path);
    /// Whether something other than a plain file is there: a folder, a pipe, a device. Reading one could wait for ever.
    virtual bool IsSpecial(const std::string& path);
    /// Nothing when the file could not be read; something other than a plain file is refused without waiting.
    virtual std::optional<std::string> Read(const std::string& path);
    virtual bool Write(const std::string& path, std::string_view bytes);
    virtual bool Append(const std::string& path, std::string_view bytes);
    /// Returns once a file's bytes, or a folder's names, would survive a power cut.
    virtual bool Sync(const std::string& path);
    /// Takes the place of whatever is at `to` in one step.
    virtual bool Rename(const std::string& from, const std::string& to);
    virtual bool Remove(const std::string& path);

    /// Writes a file so that a crash or a full disk at any point leaves either its old or its new bytes.
    bool Replace(const std::string& path, std::string_view bytes);
};

} // namespace Engine
