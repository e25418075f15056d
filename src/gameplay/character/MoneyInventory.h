#pragma once

#include "engine/core/Event.h"
#include "gameplay/character/SlotData.h"

#include <span>
#include <vector>

namespace Skyhaul {

class WadOfMoneyMover;

/// The tower of wads on the hero's back. A collection claims its slots at once; its wads take them as they arrive.
class MoneyInventory {
public:
    static inline Engine::Event<> OnInventoryFull;

    MoneyInventory(int maxSlots, int initialAvailableSlots);

    int GetAvailableSlots() const; ///< Those still free to claim.
    void IncrementMoneySlots(int amount);
    void IncrementSlot(WadOfMoneyMover& mover); ///< A wad has arrived.
    void SetAvailableSlots(int slots);
    void ResetMoneySlots();
    /// Rises with each reset. A wad that set off under another count is worth nothing, and goes back to its pool.
    int ResetCount() const { return resetCount; }

    const SlotData* GetSlotData(int index) const; ///< Null outside the tower.
    std::span<const SlotData> GetAllSlotData() const { return slotDataList; }
    int GetCurrentTowerSlotIndex() const { return currentTowerSlotIndex; }
    void ResetTowerSlotIndex() { currentTowerSlotIndex = 0; }

    int CurrentCount() const { return currentMoneySlots; }
    int MaxMoneySlots() const { return maxMoneySlots; }
    int AvailableMoneySlots() const { return availableMoneySlots; }
    int CurrentMoneySlots() const { return currentMoneySlots; }

private:
    void UpdateCounter() const;

    int maxMoneySlots;
    int availableMoneySlots; ///< The capacity bought so far.
    int currentMoneySlots = 0;
    std::vector<SlotData> slotDataList;
    std::vector<Engine::Ref<WadOfMoneyMover>> wadOfMoneyMovers;
    Engine::Vec3 gridCenterOffset = Engine::Zero;
    int currentTowerSlotIndex = 0; ///< How many have arrived.
    int resetCount = 0;
};

} // namespace Skyhaul
