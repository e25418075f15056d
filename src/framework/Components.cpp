#include "framework/Components.h"

#include "engine/content/ComponentTypes.h"
#include "framework/physics/ColliderOperations.h"
#include "framework/physics/RagdollOperations.h"

namespace Orvelle {

void RegisterComponents() {
    using namespace Kestrune::Global::System;
    Engine::ComponentTypes::Register<RigidbodyArrayOperations, RagdollOperations, ColliderOperations>();
}

} // namespace Orvelle
