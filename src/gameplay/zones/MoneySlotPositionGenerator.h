#pragma once

#include "gameplay/character/SlotData.h"

#include <optional>
#include <vector>

namespace Skyhaul {

/// Lays wads like bricks: in layers that cross one another.
class MoneySlotPositionGenerator {
public:
    static constexpr Engine::Vec3 blockSize{0.26f, 0.15f, 0.4f};

    /// In filling order. A section is one layer. With a `towerSize`, full towers stand side by side along x.
    static std::vector<SlotData> GenerateSlotPositions(int totalSlots, int blocksPerSection, int blocksPerRow,
                                                       int rowsPerSection, const Engine::Vec3& size, float spacingX,
                                                       float spacingY, float spacingZ,
                                                       const Engine::Vec3& gridCenterOffset,
                                                       std::optional<int> towerSize = {});
};

} // namespace Skyhaul
