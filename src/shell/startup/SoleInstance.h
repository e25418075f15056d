#pragma once

#include "engine/scene/SceneObject.h"

namespace Skyhaul {

/// The first of a service's components becomes its `instance`. Any other destroys its own object and gets false.
template <class Service>
bool BecomeSoleInstance(Engine::Ref<Service>& instance, Service& candidate) {
    if (instance && instance != &candidate) {
        candidate.Object().Destroy();
        return false;
    }
    instance = &candidate;
    return true;
}

} // namespace Skyhaul
