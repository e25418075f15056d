#include "engine/services/SaveFile.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Storage.h"

#include <nlohmann/json.hpp>

namespace Engine {

SaveFile::SaveFile() : SaveFile(Application::DataFolder() + "save.json", Storage::Disk()) {}

SaveFile::SaveFile(std::string path, Storage& storage)
    : path(std::move(path)), storage(storage),
      cache(std::make_unique<nlohmann::ordered_json>(nlohmann::ordered_json::object())) {}

SaveFile::~SaveFile() = default;

bool SaveFile::FileExists() const {
    return storage.Exists(path) || storage.Exists(BackupPath());
}

void SaveFile::Clear() {
    cache->clear();
}

void SaveFile::Read() {
    if (ReadFrom(path)) return;
    damagedInPlace = storage.Exists(path) && !MoveAside(path);

    if (ReadFrom(BackupPath()))
        Log::Info("Carrying on from the backup {}.", BackupPath());
    else if (storage.Exists(BackupPath()))
        MoveAside(BackupPath());
}

bool SaveFile::Flush() {
    if (damagedInPlace) damagedInPlace = storage.Exists(path) && !MoveAside(path);

    std::string text = Detail::Dump(*cache, 2) + '\n';
    const bool backedUp = lastGoodText.empty() || storage.Replace(BackupPath(), lastGoodText);
    if (damagedInPlace || !storage.Replace(path, text)) {
        Log::Error("{} could not be written.", path);
        return false;
    }
    if (!backedUp) Log::Warning("The backup {} could not be written.", BackupPath());
    lastGoodText = std::move(text);
    return true;
}

bool SaveFile::Accept(std::string_view key, const RecordFields& fields) const {
    if (fields.Fault().empty()) return true;
    Log::Warning("{}: the key \"{}\" falls back to its default, because {}.", path, key, fields.Fault());
    return false;
}

bool SaveFile::ReadFrom(const std::string& file) {
    std::optional<std::string> text = storage.Read(file);
    if (!text) return false;
    const nlohmann::ordered_json stored = Detail::ParseObject(*text);
    if (stored.is_null()) return false;
    cache->update(stored);
    lastGoodText = std::move(*text);
    return true;
}

bool SaveFile::MoveAside(const std::string& file) {
    constexpr int MostKept = 1000;
    for (int number = 1; number <= MostKept; ++number) {
        const std::string aside = fmt::format("{}.damaged-{}", file, number);
        if (storage.Exists(aside)) continue;
        if (!storage.Rename(file, aside)) break;
        Log::Error("{} is unreadable; it is kept as {}.", file, aside);
        return true;
    }
    Log::Error("{} is unreadable and cannot be moved aside.", file);
    return false;
}

} // namespace Engine
