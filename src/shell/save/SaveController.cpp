/*
 * Owns the cache of the save file and decides when it reaches the disk. Initialise creates the
 * file if there is none, reads it and starts the autosave timer. From then on SaveAllData has the
 * registered components write their keys into the cache and flushes it, both on the timer and when
 * the application loses focus. Initialise must come before any use of Settings(), which
 * dereferences the cache without a check.
 */
#include "shell/save/SaveController.h"

#include "shell/startup/SoleInstance.h"

#include <array>

namespace Skyhaul {
namespace {

/// Keys of which every save that the game writes holds some: a file with none of them is not a save of this game.
constexpr std::array<std::string_view, 8> OwnKeys = {"Init",
                                                     "Training",
                                                     "LevelController.World",
                                                     "CurrencyType.Coin",
                                                     "CurrencyType.Key",
                                                     "CurrencyType.Ticket",
                                                     "Settings.Data",
                                                     "Market.Capacity.Lvl"};

} // namespace

void SaveController::Initialise() {
    if (!BecomeSoleInstance(instance, *this)) return;
    settings.emplace();
    if (!settings->FileExists()) {
        Engine::Log::Info("Creating a new save file.");
        settings->Save("Init", true);
    }
    settings->Read(OwnKeys);
    disposables.Add(Engine::Timer::Every(AUTOSAVE_INTERVAL, {this, &SaveController::Autosave}));
}

void SaveController::RegisterSaveable(ISaveable& saveable) {
    // Sweeps out references that have become null, then adds the participant unless it is already
    // listed, so registering twice still gives one SaveData call per save.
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
    // `settings` is still empty before Initialise, and stays so in a duplicate that Initialise
    // turned away.
    if (!hasFocus && settings) SaveAllData();
}

void SaveController::Autosave() {
    if (SaveAllData()) Engine::Log::Info("All data saved automatically (every {} seconds).", AUTOSAVE_INTERVAL);
}

} // namespace Skyhaul
