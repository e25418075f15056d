#pragma once

#include "gameplay/zones/Mover.h"

namespace Skyhaul {

struct SlotData;

/// A wad on its way to the hero's tower, and then in it.
class WadOfMoneyMover final : public Mover {
public:
    void JustShow(const SlotData& slotData, Engine::Transform& parent); ///< The slot is in world space.

private:
    void OnLaunched() override;
    bool IsWorthless() const override;
    void OnReachedTarget() override;

    int resetCountAtLaunch = 0;
};

} // namespace Skyhaul
