#pragma once

#include "engine/core/Math.h"

namespace Engine {

/// Where a node stands in its parent.
struct Pose {
    Vec3 position = Zero;
    Quat rotation = NoRotation;
    Vec3 scale = One;
};

} // namespace Engine
