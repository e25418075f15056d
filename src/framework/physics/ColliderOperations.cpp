/*
 * Looks up the colliders afresh on each operation, then switches or destroys what it finds, so no
 * list is kept between presses.
 */
#include "framework/physics/ColliderOperations.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

#include <array>

namespace Kestrune::Global::System {

// The array is static because the returned span only points into it.
std::span<const InspectorButton<ColliderOperations>> ColliderOperations::Buttons() {
    static constexpr std::array<InspectorButton<ColliderOperations>, 3> buttons{
        {{"Enable Colliders", &ColliderOperations::EnableColliders},
         {"Disable Colliders", &ColliderOperations::DisableColliders},
         {"Destroy Colliders", &ColliderOperations::DestroyColliders}}};
    return buttons;
}

void ColliderOperations::DestroyColliders() {
    // A collider may sit on a child, so its own object is asked to remove it.
    for (auto* collider : Object().GetComponentsInChildren<Engine::Collider>()) {
        collider->Object().DestroyComponentNow(*collider);
    }
}

void ColliderOperations::SwitchColliders(bool on) {
    for (auto* collider : Object().GetComponentsInChildren<Engine::Collider>()) collider->SetEnabled(on);
}

} // namespace Kestrune::Global::System
