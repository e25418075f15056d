/*
 * Answers the questions that agents ask of a finished Detour mesh. A position is first turned into
 * a MeshPoint, a polygon with a point on it, and the walking and path functions take it from
 * there. FindCorridor fills a Corridor with polygons, Advance trims it as the walker moves on, Aim
 * shifts its end and Corners draws the taut line through what is left. Polygon ids belong to this
 * one mesh, so points and corridors must not outlive it.
 */
#include "engine/navigation/WalkableMesh.h"

#include "engine/physics/TriangleMesh.h"

#include <recastnavigation/DetourNavMeshQuery.h>

#include <algorithm>
#include <new>

namespace Engine {
namespace {

// The size of Detour's node pool. A findPath that uses it up returns a path toward the nearest
// polygon it reached, which FindCorridor marks as incomplete.
constexpr int SearchNodes = 4096;
constexpr float OnMeshTolerance = 0.1f; ///< Metres sideways.
constexpr float RimWidth = 0.8f;
constexpr float VerticalReach = 1.5f; ///< Metres; less than an agent's height, so never the floor below.
constexpr float GroundReach = 0.5f;   ///< Metres between the mesh and the ground, at most.
constexpr std::array SearchReaches{RimWidth, 3.0f, 30.0f};

// Detour's default filter still turns away polygons without any flag, so the builder has to give
// each walkable polygon one.
const dtQueryFilter AnyPolygon;

} // namespace

WalkableMesh::WalkableMesh(std::span<unsigned char> tile, std::unique_ptr<TriangleMesh> groundTriangles)
    : ground(std::move(groundTriangles)), mesh(std::make_unique<dtNavMesh>()),
      query(std::make_unique<dtNavMeshQuery>()) {
    // With DT_TILE_FREE_DATA Detour frees the tile together with the mesh, so the memory must come
    // from Detour's own allocator. The mesh has to be set up before the query that reads it.
    if (dtStatusFailed(mesh->init(tile.data(), static_cast<int>(tile.size()), DT_TILE_FREE_DATA)) ||
        dtStatusFailed(query->init(mesh.get(), SearchNodes))) {
        throw std::bad_alloc();
    }
}

// Defined here because the header only declares the types that the unique_ptrs delete.
WalkableMesh::~WalkableMesh() = default;

std::optional<MeshPoint> WalkableMesh::At(const Vec3& position) const {
    return Within(position, OnMeshTolerance);
}

std::optional<MeshPoint> WalkableMesh::Beside(const Vec3& position) const {
    return Within(position, RimWidth);
}

std::optional<MeshPoint> WalkableMesh::Nearest(const Vec3& position) const {
    // Widens the search step by step: a point 2 m beside the mesh fails at 0.8 and is found at 3,
    // without the cost of the 30 m box.
    for (const float reach : SearchReaches) {
        if (const auto point = Within(position, reach)) return point;
    }
    return std::nullopt;
}

MeshPoint WalkableMesh::Slide(const MeshPoint& from, const Vec3& target) const {
    std::array<PolygonId, 48> visited;
    int count = 0;
    Vec3 reached;
    query->moveAlongSurface(from.polygon, &from.position.x, &target.x, &AnyPolygon, &reached.x, visited.data(), &count,
                            static_cast<int>(visited.size()));
    // Detour leaves the height of the result off the surface, so it is put back onto the last
    // polygon visited. With none visited the walker stays where it was.
    return count > 0 ? ClosestOn(visited[count - 1], reached) : from;
}

Vec3 WalkableMesh::OnGround(const Vec3& position) const {
    // Only the height changes; without ground within reach the mesh's own height stays.
    return {position.x, ground->HeightNear(position, GroundReach).value_or(position.y), position.z};
}

void WalkableMesh::FindCorridor(const MeshPoint& from, const MeshPoint& goal, Corridor& corridor) const {
    const auto endsAtGoal = [&] { return corridor.count > 0 && corridor.polygons[corridor.count - 1] == goal.polygon; };

    // The search goes from edge to edge and may miss the straight line, so that is tried first.
    float fraction = 0.0f;
    Vec3 wallNormal;
    query->raycast(from.polygon, &from.position.x, &goal.position.x, &AnyPolygon, &fraction, &wallNormal.x,
                   corridor.polygons.data(), &corridor.count, Corridor::Capacity);
    // A blocked ray leaves a corridor that stops at the wall; findPath writes over both its
    // polygons and its count.
    if (!endsAtGoal()) {
        query->findPath(from.polygon, goal.polygon, &from.position.x, &goal.position.x, &AnyPolygon,
                        corridor.polygons.data(), &corridor.count, Corridor::Capacity);
    }
    // Aim reads the last polygon, so a corridor must never be empty, even after both searches
    // failed.
    if (corridor.count == 0) corridor.polygons[corridor.count++] = from.polygon;
    corridor.complete = endsAtGoal();
    Aim(corridor, goal);
}

void WalkableMesh::Aim(Corridor& corridor, const MeshPoint& goal) const {
    corridor.end = ClosestOn(corridor.polygons[corridor.count - 1], goal.position).position;
}

bool WalkableMesh::Advance(Corridor& corridor, const MeshPoint& walker) {
    const auto polygons = std::span(corridor.polygons).first(corridor.count);
    // With polygons 4, 7, 9, 12 and the walker on 9, two lie behind and 9, 12 remain. A polygon
    // that is not found counts all of them as behind, which empties the corridor and returns
    // false.
    const auto behind = std::ranges::find(polygons, walker.polygon) - polygons.begin();
    std::shift_left(polygons.begin(), polygons.end(), behind);
    corridor.count -= static_cast<int>(behind);
    return corridor.count > 0;
}

std::span<Vec3> WalkableMesh::Corners(const Vec3& from, const Corridor& corridor, std::span<Vec3> corners) const {
    int count = 0;
    // Needs at least one element in the corners and one polygon in the corridor. The span returned
    // looks into the caller's buffer.
    query->findStraightPath(&from.x, &corridor.end.x, corridor.polygons.data(), corridor.count, &corners.front().x,
                            nullptr, nullptr, &count, static_cast<int>(corners.size()));
    return corners.first(count);
}

std::optional<MeshPoint> WalkableMesh::Within(const Vec3& position, float reach) const {
    const Vec3 halfExtents(reach, std::max(reach, VerticalReach), reach);
    MeshPoint point;
    query->findNearestPoly(&position.x, &halfExtents.x, &AnyPolygon, &point.polygon, &point.position.x);
    const Vec3 offset = point.position - position;
    // The search box reaches further at its corners than the distance allowed: with a reach of
    // 0.8, an offset of 0.7 by 0.7 lies inside the box but is 0.99 away and is refused. Polygon 0
    // means that nothing was found.
    if (point.polygon == 0 || std::hypot(offset.x, offset.z) > reach) return std::nullopt;
    return point;
}

MeshPoint WalkableMesh::ClosestOn(PolygonId polygon, const Vec3& position) const {
    MeshPoint point{polygon, position};
    query->closestPointOnPoly(polygon, &position.x, &point.position.x, nullptr);
    return point;
}

} // namespace Engine
