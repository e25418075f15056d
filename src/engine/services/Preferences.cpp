/*
 * Keeps its switches in one SaveFile per run, which reads its file on construction and is flushed
 * after each change.
 */
#include "engine/services/Preferences.h"

#include "engine/core/PerRun.h"
#include "engine/platform/Application.h"
#include "engine/platform/Storage.h"
#include "engine/services/SaveFile.h"

#include <tuple>

namespace Engine::Preferences {
namespace {

struct Store : SaveFile {
    Store() : SaveFile(Application::DataFolder() + "preferences.json", Storage::Disk()) { Read(); }
};

} // namespace

bool Get(std::string_view key, bool fallback) {
    return PerRun<Store>().Load(key, fallback);
}

void Set(std::string_view key, bool value) {
    PerRun<Store>().Save(key, value);
    // Flush logs a failed write itself; the caller is not told, and the change stays in memory.
    std::ignore = PerRun<Store>().Flush();
}

void DeleteAll() {
    PerRun<Store>().Clear();
    std::ignore = PerRun<Store>().Flush();
}

} // namespace Engine::Preferences
