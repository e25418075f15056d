/*
 * Turns loose triangles into a navigation mesh tile in four steps, each feeding on the one before:
 * Rasterise fills a voxel grid, FindRegions reduces it to connected walkable ground, MakePolygons
 * outlines that ground, and Pack serialises the polygons for Detour. The steps share the Recast
 * objects held by Pipeline and must run in that order. A step that fails, or finds nothing to
 * outline, ends the build with null.
 */
#include "engine/navigation/MeshBuilder.h"

#include "engine/navigation/WalkableMesh.h"
#include "engine/physics/TriangleMesh.h"

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr float MaxEdgeLength = 8.0f;   ///< Metres; long slivers would bend the paths.
constexpr float MaxEdgeError = 1.1f;    ///< Voxels an outline may stray; above 1 it smooths their staircase.
constexpr int MergedRegionArea = 400;   ///< Voxels; smaller regions join a neighbour.
constexpr float DetailSpacing = 6.0f;   ///< Voxels between height samples.
constexpr int MaxCornersPerPolygon = 6; ///< Detour's limit.

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

/// Recast's pipeline: triangles, voxels, regions, polygons.
class Pipeline {
public:
    explicit Pipeline(const NavMeshSettings& meshSettings) : settings(meshSettings) {}

    bool Rasterise(const TriangleMesh& ground);
    bool FindRegions();
    bool MakePolygons();
    std::span<unsigned char> Pack();

private:
    /// Rounds up, forgiving the error of the division.
    static int Voxels(float metres, float size) { return static_cast<int>(std::ceil(metres / size - 0.001f)); }

    const NavMeshSettings& settings;
    // Members initialise in the order they are declared, so the sizes must stay above the counts
    // derived from them. With a voxelSize of 0.2, cellHeight is 0.1, an agentHeight of 2.0 gives a
    // headroom of 20 voxels and a stepHeight of 0.4 a climb of 4.
    float cell = settings.voxelSize;
    float cellHeight = cell / 2.0f;
    int headroom = Voxels(settings.walker.agentHeight, cellHeight);
    int climb = Voxels(settings.walker.stepHeight, cellHeight);

    rcContext context{false};
    Owned<rcHeightfield> solid{rcAllocHeightfield(), rcFreeHeightField};
    Owned<rcCompactHeightfield> open{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
    Owned<rcContourSet> outlines{rcAllocContourSet(), rcFreeContourSet};
    Owned<rcPolyMesh> polygons{rcAllocPolyMesh(), rcFreePolyMesh};
    Owned<rcPolyMeshDetail> detail{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

bool Pipeline::Rasterise(const TriangleMesh& ground) {
    // The grid is tied to the origin, so that a rebuild leaves the edges of unchanged ground where they were.
    const Bounds bounds = ground.WorldBounds();
    // Snaps down to a whole cell and leaves one spare: at a cell of 0.2, a lowest x of 1.05
    // becomes (5 - 1) * 0.2 = 0.8.
    const Vec3 low = (glm::floor(bounds.Min() / cell) - 1.0f) * cell;
    const Vec3 high = bounds.Max() + cell;
    int width = 0;
    int depth = 0;
    rcCalcGridSize(&low.x, &high.x, cell, &width, &depth);
    if (!rcCreateHeightfield(&context, *solid, width, depth, &low.x, &high.x, cell, cellHeight)) return false;

    const float leastUpright = std::cos(glm::radians(settings.walker.maxSlope));
    const std::vector<Vec3>& corners = ground.Corners();
    for (std::size_t i = 0; i < corners.size(); i += 3) {
        const Vec3 normal = glm::cross(corners[i + 1] - corners[i], corners[i + 2] - corners[i]);
        // The normal's y over its length is the cosine of the slope, so 45 degrees needs more than
        // 0.707. Multiplying instead of dividing makes a triangle without area compare 0 > 0 and
        // count as unwalkable. The absolute value makes the winding irrelevant.
        const bool walkable = std::abs(normal.y) > leastUpright * glm::length(normal);
        if (!rcRasterizeTriangle(&context, &corners[i].x, &corners[i + 1].x, &corners[i + 2].x,
                                 walkable ? RC_WALKABLE_AREA : RC_NULL_AREA, *solid, climb)) {
            return false;
        }
    }
    return true;
}

bool Pipeline::FindRegions() {
    // This filter can make low obstacles walkable again, so it comes before the one that rejects
    // spans without headroom; the other way round it could bring rejected spans back.
    rcFilterLowHangingWalkableObstacles(&context, climb, *solid);
    rcFilterWalkableLowHeightSpans(&context, headroom, *solid);
    // Erosion comes before the distance field, so that regions form only where the walker's centre
    // may go. At a cell of 0.2, a radius of 0.4 erodes 2 voxels, and a minRegionArea of 2.0 is 2.0
    // / 0.04 = 50 voxels.
    return rcBuildCompactHeightfield(&context, headroom, climb, *solid, *open) &&
           rcErodeWalkableArea(&context, Voxels(settings.walker.agentRadius, cell), *open) &&
           rcBuildDistanceField(&context, *open) &&
           rcBuildRegions(&context, *open, 0, Voxels(settings.minRegionArea, cell * cell), MergedRegionArea);
}

bool Pipeline::MakePolygons() {
    // Ground without any outline counts as a failure, so the caller gets null rather than a mesh
    // with no polygons.
    return rcBuildContours(&context, *open, MaxEdgeError, Voxels(MaxEdgeLength, cell), *outlines) &&
           outlines->nconts > 0 && rcBuildPolyMesh(&context, *outlines, MaxCornersPerPolygon, *polygons) &&
           rcBuildPolyMeshDetail(&context, *polygons, *open, DetailSpacing * cell, cellHeight, *detail);
}

std::span<unsigned char> Pipeline::Pack() {
    std::fill_n(polygons->flags, polygons->npolys, 1); // Detour's default filter passes any flag but none.

    dtNavMeshCreateParams tile{};
    tile.verts = polygons->verts;
    tile.vertCount = polygons->nverts;
    tile.polys = polygons->polys;
    tile.polyAreas = polygons->areas;
    tile.polyFlags = polygons->flags;
    tile.polyCount = polygons->npolys;
    tile.nvp = polygons->nvp;
    tile.detailMeshes = detail->meshes;
    tile.detailVerts = detail->verts;
    tile.detailVertsCount = detail->nverts;
    tile.detailTris = detail->tris;
    tile.detailTriCount = detail->ntris;
    // Detour takes these three in metres, whereas Recast was given them as voxel counts.
    tile.walkableHeight = settings.walker.agentHeight;
    tile.walkableRadius = settings.walker.agentRadius;
    tile.walkableClimb = settings.walker.stepHeight;
    rcVcopy(tile.bmin, polygons->bmin);
    rcVcopy(tile.bmax, polygons->bmax);
    tile.cs = cell;
    tile.ch = cellHeight;
    tile.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&tile, &data, &size)) return {};
    return {data, static_cast<std::size_t>(size)};
}

} // namespace

std::unique_ptr<WalkableMesh> BuildWalkableMesh(std::vector<Vec3> corners, const NavMeshSettings& settings) {
    if (corners.empty()) return nullptr;
    auto ground = std::make_unique<TriangleMesh>(std::move(corners));
    Pipeline pipeline(settings);
    if (!pipeline.Rasterise(*ground) || !pipeline.FindRegions() || !pipeline.MakePolygons()) return nullptr;
    const std::span<unsigned char> tile = pipeline.Pack();
    // The triangles go along with the tile, because the mesh still needs the true ground once the
    // build is over.
    return tile.empty() ? nullptr : std::make_unique<WalkableMesh>(tile, std::move(ground));
}

} // namespace Engine
