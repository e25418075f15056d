#pragma once

#include <string_view>

namespace Skyhaul {

/// Tells the player, above the hero's head, why something cannot be done.
void ShowFloatingTextRedMessage(std::string_view text);

} // namespace Skyhaul
