#pragma once

#include "engine/core/Math.h"

namespace Skyhaul {

/// The place of one wad in a tower.
struct SlotData {
    Engine::Vec3 Position = Engine::Zero;
    Engine::Quat Rotation = Engine::NoRotation;
};

} // namespace Skyhaul
