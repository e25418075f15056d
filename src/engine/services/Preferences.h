#pragma once

#include <string_view>

/// Small switches that belong to the device rather than to a game in progress: "preferences.json" in the data folder,
/// written at once. The save file is not among them.
namespace Engine::Preferences {

bool Get(std::string_view key, bool fallback);
void Set(std::string_view key, bool value);
void DeleteAll();

} // namespace Engine::Preferences
