#pragma once

#include "playtest/Clock.h"
#include "support/LogRecorder.h"

namespace Playtest {

/// Looks out for what must never happen.
class Watchdog {
public:
    Watchdog(Testing::LogRecorder& log, const Clock& clock) : log(log), clock(clock) {}

    /// After each frame. Throws std::runtime_error, saying what is wrong.
    void Check();
    int ErrorsLogged() const { return static_cast<int>(log.Errors().size()); }

private:
    void CheckLog();
    void CheckWayOn();

    Testing::LogRecorder& log;
    const Clock& clock;
    double lastWayOn = 0.0; ///< When the player last had something that he could do.
    double lastPlay = 0.0;  ///< When the joystick last steered the hero.
};

} // namespace Playtest
