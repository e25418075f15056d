#pragma once

#include "engine/core/Math.h"

namespace Playtest {

/// The next thing to do out in the world.
struct Errand {
    enum class Kind {
        Walk,  ///< Go there and stand.
        Visit, ///< Stand on the pad there until its panel opens.
        Fight, ///< Attack the enemy who stands there.
        Wait,  ///< Stand there for want of anything better.
    };

    Kind kind = Kind::Wait;
    Engine::Vec3 place = Engine::Zero;
};

} // namespace Playtest
