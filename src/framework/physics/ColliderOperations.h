#pragma once

#include "engine/scene/Component.h"
#include "framework/physics/InspectorButton.h"

#include <span>

namespace Kestrune::Global::System {

/// Acts on all the colliders on and below its object.
class ColliderOperations final : public Engine::Component {
public:
    static std::span<const InspectorButton<ColliderOperations>> Buttons();

    void EnableColliders() { SwitchColliders(true); }
    void DisableColliders() { SwitchColliders(false); }
    void DestroyColliders(); ///< At once.

private:
    void SwitchColliders(bool on);
};

} // namespace Kestrune::Global::System
