#pragma once

#include "engine/core/Math.h"

namespace Skyhaul {

/// What steers the hero. Vectors lie on the ground plane and are raw: no dead zone, no smoothing.
class IPlayerControls {
public:
    virtual ~IPlayerControls() = default;

    virtual Engine::Vec3 GetMoveVector() = 0;     ///< Reads the input; zero while inactive.
    virtual bool IsControls() const = 0;          ///< Whether it is active and the last reading was not zero.
    virtual Engine::Vec3 FormatInput() const = 0; ///< The last reading taken while active.
    virtual void Enable() = 0;
    virtual void Disable() = 0;
    virtual bool IsActive() const = 0;
};

} // namespace Skyhaul
