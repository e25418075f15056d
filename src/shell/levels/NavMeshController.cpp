/*
 * Runs navigation mesh rebuilds one at a time and tells waiting agents and callers when one is
 * done. RecalculateNavMesh queues a callback, and ServeRequests hands all queued ones to a single
 * background rebuild. When that completes, FinishRebuild tells the agents, then the callbacks run,
 * and then ServeRequests looks for requests that came meanwhile. Initialise has to come first,
 * since every rebuild works on the surface it creates.
 */
#include "shell/levels/NavMeshController.h"

#include "engine/core/PerRun.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/scene/SceneObject.h"
#include "framework/tween/WaitTweens.h"
#include "framework/utilities/PhysicsHelper.h"

namespace Skyhaul {
namespace {

constexpr float VoxelSize = 0.2f;     ///< Metres.
constexpr float MinRegionArea = 2.0f; ///< Square metres.

struct NavMeshState {
    Engine::Ref<Engine::NavMeshSurface> navMeshSurface;
    // Entries stay after a rebuild, until Reset or ClearAgents; those whose agent is gone read as
    // null and are skipped.
    std::vector<Engine::Ref<INavMeshAgent>> navMeshAgents;
    bool isNavMeshCalculated = false;
    bool navMeshRecalculating = false;
    Orvelle::TweenHandle navMeshTweenCase;
    std::vector<Orvelle::SimpleCallback> requests; ///< One for each request that no rebuild has taken up yet.
};

NavMeshState& State() {
    return Engine::PerRun<NavMeshState>();
}

void FinishRebuild() {
    NavMeshState& state = State();
    // Set before the agents are told, so that another agent subscribing from within
    // OnNavMeshUpdated is answered at once.
    state.isNavMeshCalculated = true;
    const auto agents = state.navMeshAgents; // An agent may change the queue.
    for (INavMeshAgent* agent : agents) {
        if (agent) agent->OnNavMeshUpdated();
    }
    state.navMeshTweenCase = nullptr;
    // Cleared before the event is raised, so that a listener asking for a rebuild gets it started
    // straight away.
    state.navMeshRecalculating = false;
    NavMeshController::OnNavMeshRecalculated.Raise();
}

void ServeRequests() {
    NavMeshState& state = State();
    if (state.navMeshRecalculating || state.requests.empty()) return;
    state.navMeshRecalculating = true;
    state.navMeshTweenCase = std::make_shared<Orvelle::NavigationSurfaceTweenCase>(*state.navMeshSurface);
    // Emptying the queue here ties these callbacks to this rebuild. If one request starts a
    // rebuild and two more come while it runs, those two share the second.
    state.navMeshTweenCase->OnComplete([served = std::exchange(state.requests, {})] {
        FinishRebuild();
        for (const Orvelle::SimpleCallback& callback : served) callback();
        ServeRequests();
    });
    state.navMeshTweenCase->StartTween();
}

} // namespace

void NavMeshController::Initialise(Engine::SceneObject& parentObject, Engine::Asset<Engine::NavMeshData> navMeshData) {
    auto& surface = parentObject.AddComponent<Engine::NavMeshSurface>();
    // Kept off until the mask, sizes and data are all set.
    surface.SetEnabled(false);
    surface.SetLayerMask(Engine::LayerMask::Of(Orvelle::PhysicsHelper::LAYER_GROUND));
    surface.SetVoxelSize(VoxelSize);
    surface.SetMinRegionArea(MinRegionArea);
    surface.SetData(std::move(navMeshData));
    surface.SetEnabled(true);
    State().navMeshSurface = &surface;
    ClearAgents();
}

void NavMeshController::RecalculateNavMesh(Orvelle::SimpleCallback simpleCallback) {
    State().requests.push_back(std::move(simpleCallback));
    ServeRequests();
}

void NavMeshController::InvokeOrSubscribe(INavMeshAgent& agent) {
    // An agent answered here is not queued, so it does not hear of later rebuilds. Queued agents
    // are not checked for duplicates: one added twice is told twice.
    if (State().isNavMeshCalculated) return agent.OnNavMeshUpdated();
    State().navMeshAgents.emplace_back(&agent);
}

void NavMeshController::Reset() {
    // Stopped first, because the assignment below drops the handle to it. Only the surface is
    // carried over, so the next world needs no new Initialise.
    Orvelle::KillActive(State().navMeshTweenCase);
    State() = {.navMeshSurface = State().navMeshSurface};
}

void NavMeshController::ForceActivation() {
    if (State().isNavMeshCalculated) return;
    Orvelle::KillActive(State().navMeshTweenCase);
    FinishRebuild();
    // Requests not yet taken up still get a proper rebuild.
    ServeRequests();
}

void NavMeshController::BuildNavMesh() {
    State().navMeshSurface->BuildNavMesh();
    State().navMeshRecalculating = false;
}

void NavMeshController::ClearAgents() {
    State().navMeshAgents.clear();
}

Engine::NavMeshSurface* NavMeshController::NavMeshSurface() {
    return State().navMeshSurface;
}

bool NavMeshController::IsNavMeshCalculated() {
    return State().isNavMeshCalculated;
}

int NavMeshController::navMeshAgentsCount() {
    return static_cast<int>(State().navMeshAgents.size());
}

} // namespace Skyhaul
