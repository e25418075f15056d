#pragma once

#include "gameplay/zones/Mover.h"

namespace Skyhaul {

/// A key that a hostage has gathered. The wallet expects it as it sets off, and it goes in when it reaches the hero.
class KeyMover final : public Mover {
public:
    void JustShow(const Engine::Vec3& position, Engine::Transform& parent) {
        Park(position, Engine::NoRotation, parent);
    }

private:
    void OnReachedTarget() override;
};

} // namespace Skyhaul
