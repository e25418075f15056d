#pragma once

#include "engine/scene/Component.h"

namespace Skyhaul {

class UnlockerZone;

/// Shows a new player what levels are for: at his first level-up the camera goes to watch the first gate open.
class LevelUpGateSequence final : public Engine::Component {
public:
    static constexpr int StagedLevel = 2; ///< A gate that asks for this level leaves its opening to the sequence.

    void Initialise();

private:
    void OnPlayerLevelUp();
    Engine::Routine ShowGateOpening();

    Engine::Ref<UnlockerZone> unlocker;
};

} // namespace Skyhaul
