#pragma once

#include "engine/core/Math.h"
#include "engine/navigation/NavMeshData.h"

#include <memory>
#include <vector>

namespace Engine {

class WalkableMesh;

struct NavMeshSettings {
    NavMeshData walker;
    float voxelSize = 0.2f;     ///< Metres.
    float minRegionArea = 2.0f; ///< Square metres; smaller islands are dropped.
};

/// Finds what can be walked on among triangles (three corners each); null when nothing can.
/// Shares no state, so it may run on any thread.
std::unique_ptr<WalkableMesh> BuildWalkableMesh(std::vector<Vec3> corners, const NavMeshSettings& settings);

} // namespace Engine
