#pragma once

#include "engine/scene/Component.h"
#include "gameplay/character/IInteractable.h"

namespace Skyhaul {

/// A place in the world where the hero stands still to make something happen.
class InteractBase : public Engine::Component, public IInteractable {};

} // namespace Skyhaul
