/*
 * Finds a one-off path by snapping both ends to the mesh, searching a corridor between them and
 * lifting its corners to the true ground.
 */
#include "engine/navigation/NavMeshPath.h"

#include "engine/navigation/NavigationWorld.h"

namespace Engine {

bool NavMeshPath::Calculate(const Vec3& from, const Vec3& to) {
    count = 0;
    status = NavMeshPathStatus::Invalid;
    const WalkableMesh* mesh = NavigationWorld::Current().Walkable();
    if (!mesh) return false;
    const auto start = mesh->Nearest(from);
    const auto goal = mesh->Nearest(to);
    if (!start || !goal) return false;

    Corridor corridor;
    mesh->FindCorridor(*start, *goal, corridor);
    for (const Vec3& corner : mesh->Corners(start->position, corridor, corners))
        corners[count++] = mesh->OnGround(corner);
    // A full array counts as partial, since the way may go on beyond its last corner.
    status = corridor.complete && count < corners.size() ? NavMeshPathStatus::Complete : NavMeshPathStatus::Partial;
    return true;
}

} // namespace Engine
