#include "engine/animation/Animation.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Rig.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/PerRun.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace Engine {

void RegisterAnimationComponents() {
    ComponentTypes::Register<Animator, ClipPlayer, Rig, TwoBoneConstraint>();
}

namespace Animation {
namespace {

constexpr float WatchMargin = 5.0f; ///< Metres: the tallest figure with its shadow, and a frame of camera travel.

template <class T>
struct Members {
    /// Events may enable and disable members on the way. Those that join wait for the next frame.
    void AnimateAll() {
        std::erase(list, nullptr);
        for (std::size_t index = 0, count = list.size(); index < count; ++index) {
            if (list[index]) list[index]->Animate();
        }
    }

    std::vector<T*> list; ///< Null where one has left.
};

struct Watcher {
    std::optional<Frustum> frustum; ///< Widened by the margin.
};

} // namespace

void Step() {
    const Camera* camera = Camera::Main();
    PerRun<Watcher>().frustum = camera ? std::optional(camera->GetView().frustum.Widened(WatchMargin)) : std::nullopt;
    PerRun<Members<Animator>>().AnimateAll();
    PerRun<Members<ClipPlayer>>().AnimateAll();
    PerRun<Members<Rig>>().AnimateAll();
}

template <class T>
void Join(T& member) {
    PerRun<Members<T>>().list.push_back(&member);
}

template <class T>
void Leave(T& member) {
    std::ranges::replace(PerRun<Members<T>>().list, &member, static_cast<T*>(nullptr));
}

template void Join(Animator&);
template void Join(ClipPlayer&);
template void Join(Rig&);
template void Leave(Animator&);
template void Leave(ClipPlayer&);
template void Leave(Rig&);

bool IsWatched(const Transform& transform) {
    const auto& frustum = PerRun<Watcher>().frustum;
    return !frustum || frustum->Holds(transform.Position());
}

} // namespace Animation
} // namespace Engine
