#pragma once

namespace Skyhaul {

/// The tutorial's steps. Each value is the number of the step's bit in the saved mask.
enum class TrainingType {
    SWIPE_TUTORIAL,
    CLEAR_FIRST_ZONE,
    RETURN_TO_MARKET,
    MARKET_EXCHANGE,
    MARKET_UPGRADE_CAPACITY,
    ARMORY_UPGRADE,
    PETSHOP_PURCHASE,
    KILL_ENEMIES_AND_BRIDGE,
    RESCUE_HOSTAGE,
    INVENTORY_FULL_EXCHANGE,
    VEHICLE_PURCHASE,
    VEHICLE_USE,
    DROP_CHANCE_BOOST,
    FREE_UPGRADE_SKIP,
    LOOT_BOX_OPENING,
};

constexpr int TrainingBit(TrainingType type) {
    return static_cast<int>(1U << (static_cast<unsigned>(type) % 32));
}

} // namespace Skyhaul
