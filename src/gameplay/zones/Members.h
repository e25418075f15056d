#pragma once

#include "engine/scene/SceneObject.h"

namespace Skyhaul {

/// Every `T` on or below the group's object, in authored order. A world says what belongs together by nesting it.
template <class T>
std::vector<Engine::Ref<T>> MembersOf(const Engine::Component& group) {
    const std::vector<T*> members = group.Object().GetComponentsInChildren<T>(true);
    return {members.begin(), members.end()};
}

} // namespace Skyhaul
