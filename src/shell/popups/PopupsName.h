#pragma once

namespace Skyhaul {

/// Each value is the place of the popup's template in the factory's list.
enum class PopupsName {
    ARMORY,
    MARKET,
    PETSHOP,
    GARAGE,
    HOSTAGE,
    CHESTMASTER,
    CURRENTGEAR,
    EQUIPPED_GEAR_INFO_PANEL,
    SETTINGS,
    RATE_US,
    ARE_YOU_SURE,
    SWIPE_TUTORIAL = 15,
};

enum class CanvasParentName {
    DEFAULT,
    INTERACT, ///< The vendor panels' canvas.
};

} // namespace Skyhaul
