#pragma once

#include "engine/content/Asset.h"
#include "framework/utilities/Callbacks.h"
#include "shell/levels/INavMeshAgent.h"

namespace Engine {
struct NavMeshData;
class NavMeshSurface;
class SceneObject;
} // namespace Engine

namespace Skyhaul {

/// Rebuilds the navigation mesh in the background, and keeps the agents that wait for it.
class NavMeshController {
public:
    static void Initialise(Engine::SceneObject& parentObject, Engine::Asset<Engine::NavMeshData> navMeshData);

    /// Requests that come during a rebuild share one more after it, since the running one has not seen their ground.
    static void RecalculateNavMesh(Orvelle::SimpleCallback simpleCallback = {});
    /// An agent that has to wait is told again after each later rebuild of the same world.
    static void InvokeOrSubscribe(INavMeshAgent& agent);
    /// Forgets the mesh, the agents and the rebuilds, whose callbacks never run.
    static void Reset();
    /// Serves the waiting agents now, on whatever mesh there is.
    static void ForceActivation();
    static void BuildNavMesh(); ///< Finished when it returns.
    static void ClearAgents();

    static Engine::NavMeshSurface* NavMeshSurface();
    static bool IsNavMeshCalculated();
    static int navMeshAgentsCount(); ///< The agents that wait, or that are told again after each rebuild.

    static inline Engine::Event<> OnNavMeshRecalculated;
};

} // namespace Skyhaul
