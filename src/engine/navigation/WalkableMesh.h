#pragma once

#include "engine/core/Math.h"

#include <array>
#include <memory>
#include <optional>
#include <span>

class dtNavMesh;
class dtNavMeshQuery;

namespace Engine {

class TriangleMesh;

using PolygonId = unsigned int;

/// A point on the walkable mesh, which lies a little above the ground.
struct MeshPoint {
    PolygonId polygon = 0;
    Vec3 position{0.0f};
};

/// The polygons between two points of one mesh.
struct Corridor {
    static constexpr int Capacity = 256;

    std::array<PolygonId, Capacity> polygons{};
    int count = 0;
    Vec3 end{0.0f};        ///< The goal, or the nearest point to it that can be reached.
    bool complete = false; ///< Whether `end` is the goal.
};

/// A finished navigation mesh and the questions asked of it. Only its construction allocates.
class WalkableMesh {
public:
    /// Takes over a tile made by Detour, and the triangles it was made from.
    WalkableMesh(std::span<unsigned char> tile, std::unique_ptr<TriangleMesh> groundTriangles);
    ~WalkableMesh();

    /// The point under or over `position`, give or take a hand's breadth.
    std::optional<MeshPoint> At(const Vec3& position) const;
    /// The same, but also from the rim of ground that the mesh keeps clear of.
    std::optional<MeshPoint> Beside(const Vec3& position) const;
    /// The nearest point, looked for as far as a world is wide.
    std::optional<MeshPoint> Nearest(const Vec3& position) const;
    /// Walks straight toward `target`, sliding along the edges in the way.
    MeshPoint Slide(const MeshPoint& from, const Vec3& target) const;
    /// Lowers a point of the mesh to the true ground.
    Vec3 OnGround(const Vec3& position) const;

    void FindCorridor(const MeshPoint& from, const MeshPoint& goal, Corridor& corridor) const;
    /// Moves the end of a corridor after a goal that is still in the same polygon.
    void Aim(Corridor& corridor, const MeshPoint& goal) const;
    /// Drops the polygons behind a walker. False when it has left the corridor.
    static bool Advance(Corridor& corridor, const MeshPoint& walker);
    /// The taut line through a corridor, beginning with `from`, as far as it fits into `corners`.
    std::span<Vec3> Corners(const Vec3& from, const Corridor& corridor, std::span<Vec3> corners) const;

private:
    std::optional<MeshPoint> Within(const Vec3& position, float reach) const;
    MeshPoint ClosestOn(PolygonId polygon, const Vec3& position) const;

    std::unique_ptr<TriangleMesh> ground;
    std::unique_ptr<dtNavMesh> mesh;
    std::unique_ptr<dtNavMeshQuery> query;
};

} // namespace Engine
