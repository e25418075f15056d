/*
 * Passes the runtime's calls on to the current NavigationWorld and keeps no state of its own;
 * registration makes the agent and surface types known to ComponentTypes.
 */
#include "engine/navigation/Navigation.h"

#include "engine/content/ComponentTypes.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavigationWorld.h"

namespace Engine {

void Navigation::SetRepeatable(bool repeatable) {
    NavigationWorld::Current().SetRepeatable(repeatable);
}

void Navigation::TakeReadyMesh() {
    NavigationWorld::Current().TakeReadyBuild();
}

void Navigation::Update() {
    NavigationWorld::Current().Update();
}

void RegisterNavigationComponents() {
    ComponentTypes::Register<NavMeshAgent, NavMeshSurface>();
}

} // namespace Engine
