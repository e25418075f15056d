#pragma once

#include "engine/core/PerRun.h"
#include "engine/platform/SilentPlatform.h"

namespace Engine {

/// This run's platform and what it last reported. For the runtime and the platform's own fronts, such as Input.
struct Device {
    static Device& Current() { return PerRun<Device>(); }

    SilentPlatform fallback;
    Platform* platform = &fallback;
    PlatformEvents events;
    int targetFrameRate = 60;
    bool loading = false;
};

} // namespace Engine
