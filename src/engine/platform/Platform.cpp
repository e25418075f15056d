/*
 * Empties a frame's events, so that the next can be gathered afresh.
 */
#include "engine/platform/Platform.h"

namespace Engine {

void PlatformEvents::Clear() {
    input.Clear();
    focusChanges.clear();
    quitRequested = false;
}

} // namespace Engine
