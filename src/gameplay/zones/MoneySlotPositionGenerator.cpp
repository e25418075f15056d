#include "gameplay/zones/MoneySlotPositionGenerator.h"

namespace Skyhaul {
namespace {

using Engine::Vec3;

constexpr float TowerGap = 0.5f; ///< Metres.

/// Where the `index`th of `count` lies from their middle, in steps.
float FromMiddle(int index, int count) {
    return static_cast<float>(index) - static_cast<float>(count - 1) / 2.0f;
}

} // namespace

std::vector<SlotData> MoneySlotPositionGenerator::GenerateSlotPositions(
    int totalSlots, int blocksPerSection, int blocksPerRow, int rowsPerSection, const Vec3& size, float spacingX,
    float spacingY, float spacingZ, const Vec3& gridCenterOffset, std::optional<int> towerSize) {
    const Vec3 step = size + Vec3(spacingX, spacingY, spacingZ);
    const float towerStep = step.x * static_cast<float>(blocksPerRow) + TowerGap;
    // A tower ends with a whole layer.
    const int layersPerTower = (towerSize.value_or(totalSlots) + blocksPerSection - 1) / blocksPerSection;
    const int blocksPerLayer = blocksPerRow * rowsPerSection;

    std::vector<SlotData> slots;
    for (int slot = 0; slot < totalSlots; ++slot) {
        const int tower = slot / blocksPerLayer / layersPerTower;
        const int layer = slot / blocksPerLayer % layersPerTower;
        const int row = slot % blocksPerLayer / blocksPerRow;
        const Engine::Quat turn = layer % 2 == 0 ? Engine::NoRotation : Engine::Euler(0.0f, 90.0f, 0.0f);
        const Vec3 inLayer(step.x * FromMiddle(slot % blocksPerRow, blocksPerRow), 0.0f,
                           step.z * FromMiddle(row, rowsPerSection));
        const Vec3 layerCentre(towerStep * static_cast<float>(tower), step.y * static_cast<float>(layer), 0.0f);
        slots.push_back({gridCenterOffset + layerCentre + turn * inLayer, turn});
    }
    return slots;
}

} // namespace Skyhaul
