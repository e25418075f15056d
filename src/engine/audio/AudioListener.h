#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Marks where the player's ears are. All sound is flat, so sources are heard alike with or without one.
class AudioListener final : public Component {};

} // namespace Engine
