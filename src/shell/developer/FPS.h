#pragma once

#include "engine/scene/Component.h"

namespace Skyhaul {

/// The developers' hotkeys: Q takes a screenshot, W and E stop and start time, R clears the preference store.
class FPS final : public Engine::Component {
    void Update() override;
};

} // namespace Skyhaul
