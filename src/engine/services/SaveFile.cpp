/*
 * Holds one JSON object in memory and keeps it on storage with a backup beside it. Read fills the
 * cache from the main file or, failing that, from the backup, and moves damaged files aside. Flush
 * first writes the last good text to the backup, then the cache to the main file. While
 * damagedInPlace is set, Flush leaves the main file alone, so the damaged data is not overwritten.
 */
#include "engine/services/SaveFile.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Storage.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <system_error>
#include <thread>

namespace Engine {
namespace {

constexpr int ReadAttempts = 3;
constexpr std::chrono::milliseconds RetryPause{20}; ///< A busy or waking disk may well answer the next time.

/// Why the last call of the system failed, as the system puts it.
std::string SystemReason() {
    // Meaningful only if errno was set to 0 before the call, or an older failure would be named.
    return errno == 0 ? "the system gave no reason" : std::generic_category().message(errno);
}

} // namespace

SaveFile::SaveFile() : SaveFile(Application::DataFolder() + "save.json", Storage::Disk()) {}

// Nothing is read yet: the cache is an empty object until Read is called.
SaveFile::SaveFile(std::string path, Storage& storage)
    : path(std::move(path)), storage(storage),
      cache(std::make_unique<nlohmann::ordered_json>(nlohmann::ordered_json::object())) {}

SaveFile::~SaveFile() = default;

bool SaveFile::FileExists() const {
    // A backup alone counts, since Read can carry on from it.
    return storage.Exists(path) || storage.Exists(BackupPath());
}

void SaveFile::Clear() {
    // Empties the memory only; the file keeps its content until the next Flush.
    cache->clear();
}

void SaveFile::Read(std::span<const std::string_view> ownKeys) {
    const std::optional<std::string> problem = ReadFrom(path, ownKeys);
    if (!problem) return;
    // A missing file is no damage, and the flag stays clear.
    damagedInPlace = storage.Exists(path) && !MoveAside(path, *problem);

    if (const auto backupProblem = ReadFrom(BackupPath(), ownKeys); !backupProblem)
        Log::Info("Carrying on from the backup {}.", BackupPath());
    else if (storage.Exists(BackupPath()))
        MoveAside(BackupPath(), *backupProblem);
}

bool SaveFile::Flush() {
    // Tries the move again, as what blocked it during Read may have passed.
    if (damagedInPlace) damagedInPlace = storage.Exists(path) && !MoveAside(path, "is damaged");

    std::string text = Detail::Dump(*cache, 2) + '\n';
    errno = 0;
    // The backup gets the text from before this change, so a good copy exists while the main file
    // is replaced. With nothing read or written so far there is nothing to back up.
    const bool backedUp = lastGoodText.empty() || storage.Replace(BackupPath(), lastGoodText);
    // Taken now, because errno is reset for the main file.
    const std::string backupReason = SystemReason();
    errno = 0;
    if (damagedInPlace) {
        Log::Error("{} could not be written: a damaged file that will not move is in its place.", path);
        return false;
    }
    if (!storage.Replace(path, text)) {
        Log::Error("{} could not be written: {}.", path, SystemReason());
        return false;
    }
    if (!backedUp) Log::Warning("The backup {} could not be written: {}.", BackupPath(), backupReason);
    // Set only after the main file is written, so text that failed to get there does not become
    // the next backup.
    lastGoodText = std::move(text);
    return true;
}

bool SaveFile::Accept(std::string_view key, const RecordFields& fields) const {
    if (fields.Fault().empty()) return true;
    Log::Warning("{}: the key \"{}\" falls back to its default, because {}.", path, key, fields.Fault());
    return false;
}

std::optional<std::string> SaveFile::ReadFrom(const std::string& file, std::span<const std::string_view> ownKeys) {
    if (!storage.Exists(file)) return "is missing";
    if (storage.IsSpecial(file)) return "is not a plain file";
    errno = 0;
    std::optional<std::string> text = ReadBytes(file);
    if (!text) return fmt::format("could not be read ({})", SystemReason());
    const nlohmann::ordered_json stored = Detail::ParseObject(*text);
    if (stored.is_null()) return "is damaged";
    // Sound JSON can still be something else, so one known key must be present; an empty list
    // skips the test.
    if (!ownKeys.empty() && std::ranges::none_of(ownKeys, [&](std::string_view key) { return stored.contains(key); }))
        return "is damaged: it holds none of the keys of a save";
    // Stored members replace those of the same name, and others in the cache stay.
    cache->update(stored);
    lastGoodText = std::move(*text);
    return std::nullopt;
}

std::optional<std::string> SaveFile::ReadBytes(const std::string& file) const {
    for (int attempt = 1;; ++attempt) {
        std::optional<std::string> text = storage.Read(file);
        if (text || attempt == ReadAttempts) return text;
        const int reason = errno;
        // Waits 20 ms, then 40 ms; the third failure is final. The sleep may change errno, so the
        // reason for the failed read is put back.
        std::this_thread::sleep_for(RetryPause * attempt);
        errno = reason;
    }
}

bool SaveFile::MoveAside(const std::string& file, std::string_view problem) {
    constexpr int MostKept = 1000;
    for (int number = 1; number <= MostKept; ++number) {
        // The first free number is taken, so earlier damaged copies are kept. A failed rename ends
        // the search at once.
        const std::string aside = fmt::format("{}.damaged-{}", file, number);
        if (storage.Exists(aside)) continue;
        if (!storage.Rename(file, aside)) break;
        Log::Error("{} {}; it is kept as {}.", file, problem, aside);
        return true;
    }
    Log::Error("{} {}, and cannot be moved aside.", file, problem);
    return false;
}

} // namespace Engine
