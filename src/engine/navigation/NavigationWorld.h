#pragma once

#include "engine/core/AsyncOperation.h"
#include "engine/navigation/MeshBuilder.h"
#include "engine/navigation/Steering.h"
#include "engine/navigation/WalkableMesh.h"

#include <future>

namespace Engine {

class NavMeshAgent;

/// The navigation mesh of a run, its rebuilding, and the agents on it.
class NavigationWorld {
public:
    static NavigationWorld& Current();

    /// Null while there is none, or no surface offers it.
    const WalkableMesh* Walkable() const { return offered ? mesh.get() : nullptr; }
    /// Changes with the mesh, whose polygons then mean nothing any more. Never 0.
    unsigned MeshVersion() const { return meshVersion; }
    void Replace(std::unique_ptr<WalkableMesh> next);
    void SetOffered(bool value) { offered = value; }

    void SetRepeatable(bool value) { repeatable = value; }
    std::shared_ptr<AsyncOperation> StartBuild(std::vector<Vec3> corners, const NavMeshSettings& settings);
    void FinishBuild();    ///< Waits for the worker.
    void TakeReadyBuild(); ///< Only outside a repeatable run, where a mesh arrives when it is ready.

    void Add(NavMeshAgent& agent) { agents.push_back(&agent); }
    void Remove(NavMeshAgent& agent) { std::erase(agents, &agent); }

    void Update();

private:
    using Build = std::future<std::unique_ptr<WalkableMesh>>;

    void PollBuild();
    void MoveAgents();

    std::unique_ptr<WalkableMesh> mesh;
    unsigned meshVersion = 1;
    bool offered = false;

    Build build;
    std::vector<Build> abandoned; ///< Kept until they end, because dropping a future waits for it.
    std::shared_ptr<AsyncOperation> operation;
    int framesWaited = 0;
    bool repeatable = true;

    std::vector<NavMeshAgent*> agents; ///< Disabled ones too: they still stand in the way.
    std::vector<Footprint> crowd;
};

} // namespace Engine
