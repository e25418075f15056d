#pragma once

#include "engine/scene/Component.h"

namespace Skyhaul {

/// The pad on the home island that heals the hero as he steps on it.
class SafeZone final : public Engine::Component {
    void OnTriggerEnter(Engine::Collider& other) override;
};

} // namespace Skyhaul
