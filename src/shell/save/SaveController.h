#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Timer.h"
#include "engine/services/SaveFile.h"
#include "shell/save/ISaveable.h"

#include <vector>

namespace Skyhaul {

/// Keeps the save file in a cache that features write to as they change, and stores it now and then.
class SaveController final : public Engine::Component {
public:
    static constexpr int AUTOSAVE_INTERVAL = 120; ///< Seconds.

    static SaveController* Instance() { return instance; }

    void Initialise();

    /// The cache: `Settings().Save(key, value)`, `Settings().Load(key, fallback)`.
    Engine::SaveFile& Settings() { return *settings; }

    /// A participant leaves the registry by itself when it is destroyed.
    void RegisterSaveable(ISaveable& saveable);
    void UnregisterSaveable(ISaveable& saveable);

    /// Has every participant write its keys, then writes the file. False when that failed, which is logged.
    bool SaveAllData();

    /// A value outside [lowest, highest], when they are given, also gives the default, with a warning.
    template <class T, class... Limits>
    T LoadData(std::string_view key, const T& defaultValue, const Limits&... limits) const {
        if (!key.empty()) return settings->Load(key, defaultValue, limits...);
        Engine::Log::Error("A load key cannot be empty.");
        return defaultValue;
    }

    template <class T>
    void SaveData(std::string_view key, const T& value) {
        if (key.empty()) return Engine::Log::Error("A save key cannot be empty.");
        settings->Save(key, value);
    }

private:
    void OnApplicationFocus(bool hasFocus) override;
    void Autosave();

    static inline Engine::Ref<SaveController> instance;

    std::optional<Engine::SaveFile> settings;
    std::vector<Engine::Ref<ISaveable>> saveables;
    Engine::DisposableGroup disposables;
};

} // namespace Skyhaul
