#pragma once

#include "engine/core/Math.h"

#include <array>
#include <span>

namespace Engine {

enum class NavMeshPathStatus {
    Complete,
    Partial, ///< Ends as near to the goal as can be reached.
    Invalid, ///< There is no mesh near one of the ends.
};

/// The corners of the way between two points. It can be calculated again every frame without allocating.
class NavMeshPath {
public:
    /// False when the path is invalid.
    bool Calculate(const Vec3& from, const Vec3& to);

    NavMeshPathStatus Status() const { return status; }
    /// On the true ground, with both ends.
    std::span<const Vec3> Corners() const { return std::span(corners).first(count); }

private:
    std::array<Vec3, 64> corners{};
    std::size_t count = 0;
    NavMeshPathStatus status = NavMeshPathStatus::Invalid;
};

} // namespace Engine
