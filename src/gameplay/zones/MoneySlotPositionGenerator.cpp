/*
 * Turns each slot number into a tower, a layer and a place in that layer, and from these works out
 * a position and a rotation. Odd layers are turned 90 degrees about the vertical, so each crosses
 * the one below.
 */
#include "gameplay/zones/MoneySlotPositionGenerator.h"

#include <algorithm>

namespace Skyhaul {
namespace {

using Engine::Vec3;

constexpr float TowerGap = 0.5f; ///< Metres.

/// Where the `index`th of `count` lies from their middle, in steps.
float FromMiddle(int index, int count) {
    // Centres a row of either parity: three items lie at -1, 0 and 1, two at -0.5 and 0.5.
    return static_cast<float>(index) - static_cast<float>(count - 1) / 2.0f;
}

} // namespace

std::vector<SlotData> MoneySlotPositionGenerator::GenerateSlotPositions(
    int totalSlots, int blocksPerSection, int blocksPerRow, int rowsPerSection, const Vec3& size, float spacingX,
    float spacingY, float spacingZ, const Vec3& gridCenterOffset, std::optional<int> towerSize) {
    const Vec3 step = size + Vec3(spacingX, spacingY, spacingZ);
    const float towerStep = step.x * static_cast<float>(blocksPerRow) + TowerGap;
    // The next tower begins once one is full, even within a layer.
    const int slotsPerTower = std::max(towerSize.value_or(totalSlots), 1);

    std::vector<SlotData> slots;
    for (int slot = 0; slot < totalSlots; ++slot) {
        // With 24 slots to a tower, 6 to a layer and 3 to a row, slot 33 is in tower 1, layer 1,
        // place 3, the start of the second row.
        const int tower = slot / slotsPerTower;
        const int layer = slot % slotsPerTower / blocksPerSection;
        const int inSection = slot % slotsPerTower % blocksPerSection;
        const Engine::Quat turn = layer % 2 == 0 ? Engine::NoRotation : Engine::Euler(0.0f, 90.0f, 0.0f);
        const Vec3 inLayer(step.x * FromMiddle(inSection % blocksPerRow, blocksPerRow), 0.0f,
                           step.z * FromMiddle(inSection / blocksPerRow, rowsPerSection));
        const Vec3 layerCentre(towerStep * static_cast<float>(tower), step.y * static_cast<float>(layer), 0.0f);
        slots.push_back({gridCenterOffset + layerCentre + turn * inLayer, turn});
    }
    return slots;
}

} // namespace Skyhaul
