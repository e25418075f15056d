/*
 * Tracks a money tower by two numbers, slots claimed and wads arrived. IncrementMoneySlots raises
 * the first, IncrementSlot the second, and the screen counter shows arrivals against the capacity.
 * ResetMoneySlots clears both and disposes of the wads.
 */
#include "gameplay/character/MoneyInventory.h"

#include "engine/core/Log.h"
#include "gameplay/zones/MoneySlotPositionGenerator.h"
#include "gameplay/zones/WadOfMoneyMover.h"
#include "shell/hud/UIController.h"

#include <algorithm>

namespace Skyhaul {
namespace {

constexpr int WadsPerRow = 3;
constexpr int RowsPerLayer = 2;

} // namespace

MoneyInventory::MoneyInventory(int maxSlots, int initialAvailableSlots)
    : maxMoneySlots(maxSlots), availableMoneySlots(std::clamp(initialAvailableSlots, 0, maxSlots)) {
    // Places are laid out for maxSlots and not for the capacity bought, so SetAvailableSlots has
    // nothing to rebuild.
    slotDataList = MoneySlotPositionGenerator::GenerateSlotPositions(
        maxSlots, WadsPerRow * RowsPerLayer, WadsPerRow, RowsPerLayer, MoneySlotPositionGenerator::blockSize, 0.0f,
        0.0f, 0.0f, gridCenterOffset);
    wadOfMoneyMovers.reserve(slotDataList.size());
}

int MoneyInventory::GetAvailableSlots() const {
    // Claims can pass the capacity, since the amount is not cut: 18 of 20 plus 5 makes 23, and
    // this gives 0, not -3.
    return std::max(availableMoneySlots - currentMoneySlots, 0);
}

void MoneyInventory::IncrementMoneySlots(int amount) {
    // Leaving early when already full keeps OnInventoryFull to one raise per filling.
    if (GetAvailableSlots() == 0) return;
    currentMoneySlots += amount;
    if (GetAvailableSlots() > 0) return;
    OnInventoryFull.Raise();
    Engine::Log::Info("Инвентарь полностью заполнен.");
}

void MoneyInventory::IncrementSlot(WadOfMoneyMover& mover) {
    if (currentTowerSlotIndex >= maxMoneySlots) return Engine::Log::Warning("Все слоты для колонн заполнены.");
    ++currentTowerSlotIndex;
    wadOfMoneyMovers.emplace_back(&mover);
    UpdateCounter();
}

void MoneyInventory::SetAvailableSlots(int slots) {
    availableMoneySlots = std::clamp(slots, 0, maxMoneySlots);
    // Claims shrink with the capacity: 10 claimed become 8 when 8 slots remain, without raising
    // OnInventoryFull.
    currentMoneySlots = std::min(currentMoneySlots, availableMoneySlots);
    UpdateCounter();
}

void MoneyInventory::ResetMoneySlots() {
    currentMoneySlots = 0;
    currentTowerSlotIndex = 0;
    ++resetCount;
    UpdateCounter();
    for (WadOfMoneyMover* const wad : wadOfMoneyMovers) {
        if (wad) wad->Dispose();
    }
    wadOfMoneyMovers.clear();
    Engine::Log::Info("Все слоты обнулены.");
}

const SlotData* MoneyInventory::GetSlotData(int index) const {
    if (index >= 0 && index < std::ssize(slotDataList)) return &slotDataList[static_cast<std::size_t>(index)];
    Engine::Log::Warning("Некорректный индекс слота.");
    return nullptr;
}

void MoneyInventory::UpdateCounter() const {
    UIController::Instance()->currenciesUI().UpdateMoneySlots(currentTowerSlotIndex, availableMoneySlots);
}

} // namespace Skyhaul
