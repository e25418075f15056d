#include "shell/save/SaveController.h"

#include "shell/startup/SoleInstance.h"

namespace Skyhaul {

void SaveController::Initialise() {
    if (!BecomeSoleInstance(instance, *this)) return;
    settings.emplace();
    if (!settings->FileExists()) {
        Engine::Log::Info("Creating a new save file.");
        settings->Save("Init", true);
    }
    settings->Read();
    disposables.Add(Engine::Timer::Every(AUTOSAVE_INTERVAL, {this, &SaveController::Autosave}));
}

void SaveController::RegisterSaveable(ISaveable& saveable) {
    std::erase(saveables, nullptr);
    if (std::find(saveables.begin(), saveables.end(), &saveable) == saveables.end()) saveables.emplace_back(&saveable);
}

void SaveController::UnregisterSaveable(ISaveable& saveable) {
    std::erase(saveables, &saveable);
}

bool SaveController::SaveAllData() {
    for (ISaveable* saveable : saveables) {
        if (saveable) saveable->SaveData();
    }
    if (!settings->FileExists()) Engine::Log::Info("The save file does not exist. Creating it.");
    return settings->Flush();
}

void SaveController::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus && settings) SaveAllData();
}

void SaveController::Autosave() {
    if (SaveAllData()) Engine::Log::Info("All data saved automatically (every {} seconds).", AUTOSAVE_INTERVAL);
}

} // namespace Skyhaul
