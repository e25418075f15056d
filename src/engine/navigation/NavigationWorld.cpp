/*
 * Holds the mesh in use, runs builds on worker threads and moves the agents. Update first takes in
 * a finished build, so the agents walk on the newest mesh.
 */
#include "engine/navigation/NavigationWorld.h"

#include "engine/core/PerRun.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr int RepeatableBuildFrames = 4;

constexpr auto IsReady = [](const auto& future) {
    return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
};

} // namespace

NavigationWorld& NavigationWorld::Current() {
    return PerRun<NavigationWorld>();
}

void NavigationWorld::Replace(std::unique_ptr<WalkableMesh> next) {
    mesh = std::move(next);
    ++meshVersion;
}

std::shared_ptr<AsyncOperation> NavigationWorld::StartBuild(std::vector<Vec3> corners,
                                                            const NavMeshSettings& settings) {
    // Destroying a future from std::async waits for its task, so an overtaken build is kept until
    // it is ready.
    if (build.valid()) abandoned.push_back(std::move(build));
    build = std::async(std::launch::async, BuildWalkableMesh, std::move(corners), settings);
    framesWaited = 0;
    // An overtaken build's operation is reused, so earlier callers see it finish with the latest
    // build.
    if (!operation) operation = std::make_shared<AsyncOperation>();
    return operation;
}

void NavigationWorld::FinishBuild() {
    // Waits if the worker is still busy, and leaves `build` invalid, so that no result is taken
    // twice.
    Replace(build.get());
    std::exchange(operation, nullptr)->SetProgress(1.0f);
}

void NavigationWorld::TakeReadyBuild() {
    if (!repeatable && build.valid() && IsReady(build)) FinishBuild();
}

void NavigationWorld::Update() {
    PollBuild();
    if (Walkable()) MoveAgents();
}

void NavigationWorld::PollBuild() {
    std::erase_if(abandoned, IsReady);
    if (build.valid() && (repeatable ? ++framesWaited >= RepeatableBuildFrames : IsReady(build))) FinishBuild();
}

void NavigationWorld::MoveAgents() {
    crowd.clear();
    if (std::ranges::any_of(agents, &NavMeshAgent::HasPath)) {
        for (const NavMeshAgent* agent : agents) {
            // Taken before anybody moves, so all agents steer by the same positions. Disabled
            // agents on active objects are included.
            if (agent->Object().IsActiveInHierarchy()) crowd.push_back(agent->CurrentFootprint());
        }
    }
    for (NavMeshAgent* agent : agents) {
        if (agent->IsActiveAndEnabled()) agent->Move(*mesh, crowd);
    }
}

} // namespace Engine
