#pragma once

#include "engine/scene/Component.h"

namespace Kestrune::Global::System {

/// Acts on all the colliders on and below its object.
class ColliderOperations final : public Engine::Component {
public:
    void EnableColliders() { SwitchColliders(true); }
    void DisableColliders() { SwitchColliders(false); }
    void DestroyColliders(); ///< At once.

private:
    void SwitchColliders(bool on);
};

} // namespace Kestrune::Global::System
