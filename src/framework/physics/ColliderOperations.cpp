#include "framework/physics/ColliderOperations.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

namespace Kestrune::Global::System {

void ColliderOperations::DestroyColliders() {
    for (auto* collider : Object().GetComponentsInChildren<Engine::Collider>()) {
        collider->Object().DestroyComponentNow(*collider);
    }
}

void ColliderOperations::SwitchColliders(bool on) {
    for (auto* collider : Object().GetComponentsInChildren<Engine::Collider>()) collider->SetEnabled(on);
}

} // namespace Kestrune::Global::System
