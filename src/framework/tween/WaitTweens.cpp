#include "framework/tween/WaitTweens.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/render/effects/ParticleSystem.h"

namespace Orvelle {
namespace {

template <class T, auto IsBusy>
class WaitCase final : public TweenCase {
public:
    explicit WaitCase(T& subject) : watched(&subject) {}

private:
    void Invoke(float) override {
        if (!watched || !(*watched.*IsBusy)()) Complete();
    }

    Engine::Ref<T> watched;
};

using AnimationWaitTweenCase = WaitCase<Engine::ClipPlayer, &Engine::ClipPlayer::IsPlaying>;
using ParticleSystemWaitTweenCase = WaitCase<Engine::ParticleSystem, &Engine::ParticleSystem::IsAlive>;

} // namespace

AsyncOperationTweenCase::AsyncOperationTweenCase(std::shared_ptr<Engine::AsyncOperation> operation)
    : asyncOperation(std::move(operation)) {
    duration = Endless;
}

void AsyncOperationTweenCase::Invoke(float /*deltaTime*/) {
    if (IsOperationDone()) Complete();
}

NavigationSurfaceTweenCase::NavigationSurfaceTweenCase(Engine::NavMeshSurface& surface)
    : AsyncOperationTweenCase(surface.UpdateNavMesh()) {}

inline namespace TweenExtensions {

TweenHandle WaitForEnd(Engine::ClipPlayer& animation, float delay, bool unscaledTime, TweenType tweenType) {
    return StartCase<AnimationWaitTweenCase>({Endless, delay, unscaledTime, tweenType}, animation);
}

TweenHandle WaitForEnd(Engine::ParticleSystem& particleSystem, float delay, bool unscaledTime, TweenType tweenType) {
    return StartCase<ParticleSystemWaitTweenCase>({Endless, delay, unscaledTime, tweenType}, particleSystem);
}

TweenHandle OnCompleted(std::shared_ptr<Engine::AsyncOperation> operation, TweenCallback onCompleted) {
    return StartCase<AsyncOperationTweenCase>({Endless, 0.0f, true}, std::move(operation))
        ->OnComplete(std::move(onCompleted));
}

} // namespace TweenExtensions
} // namespace Orvelle
