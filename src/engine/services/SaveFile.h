#pragma once

#include "engine/services/Record.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace Engine {

class Storage;

/// A key/value file of readable JSON behind an in-memory cache. Save and Load touch only the cache; Read and Flush
/// touch the disk. Values are whatever RecordFields takes. Keys that nobody asks for are kept.
class SaveFile {
public:
    /// "save.json" in the data folder.
    SaveFile();
    SaveFile(std::string path, Storage& storage);
    ~SaveFile();

    /// Whether there is anything for Read to find: the file or its backup.
    bool FileExists() const;

    /// Adds the file's keys to the cache. A damaged file, or one that holds none of `ownKeys` when there are any, is
    /// reported and moved aside, and its backup is read instead. So is one that still cannot be read after a few tries.
    void Read(std::span<const std::string_view> ownKeys = {});

    /// Writes the cache to the file and keeps the last good file as the backup. Whatever goes wrong, the old or the
    /// new file stays whole. A failure is logged as an error.
    [[nodiscard]] bool Flush();

    template <class T>
    void Save(std::string_view key, T value) {
        Fields(RecordFields::Direction::Write)(key, value);
    }

    /// An absent key gives `fallback`; so does a value of the wrong type, with a warning.
    template <class T>
    T Load(std::string_view key, const T& fallback) const {
        return LoadChecked(key, fallback);
    }

    /// As above, and a value outside [lowest, highest] also gives `fallback` and a warning.
    template <class T>
    T Load(std::string_view key, const T& fallback, const T& lowest, const T& highest) const {
        return LoadChecked(key, fallback, lowest, highest);
    }

    /// Empties the cache.
    void Clear();

private:
    template <class T, class... Limits>
    T LoadChecked(std::string_view key, const T& fallback, const Limits&... limits) const {
        T value = fallback;
        RecordFields fields = Fields(RecordFields::Direction::Read);
        fields(key, value, limits...);
        return Accept(key, fields) ? value : fallback;
    }

    RecordFields Fields(RecordFields::Direction direction) const { return {*cache, direction}; }
    bool Accept(std::string_view key, const RecordFields& fields) const;
    /// What is wrong with the file, or nothing once its keys are in the cache.
    std::optional<std::string> ReadFrom(const std::string& file, std::span<const std::string_view> ownKeys);
    std::optional<std::string> ReadBytes(const std::string& file) const;
    bool MoveAside(const std::string& file, std::string_view problem);
    std::string BackupPath() const { return path + ".bak"; }

    std::string path;
    Storage& storage;
    std::unique_ptr<nlohmann::ordered_json> cache;
    std::string lastGoodText;    ///< What the next flush keeps as the backup.
    bool damagedInPlace = false; ///< The file is unreadable and would not move, so no flush may replace it yet.
};

} // namespace Engine
