#pragma once

#include "engine/core/AsyncOperation.h"
#include "framework/tween/TweenCase.h"

namespace Engine {
class ClipPlayer;
class NavMeshSurface;
class ParticleSystem;
} // namespace Engine

/// Cases that complete when something else has finished.
namespace Orvelle {

class AsyncOperationTweenCase : public TweenCase {
public:
    explicit AsyncOperationTweenCase(std::shared_ptr<Engine::AsyncOperation> operation);

    float Progress() const { return asyncOperation->Progress(); }
    bool IsOperationDone() const { return asyncOperation->IsDone(); }

private:
    void Invoke(float deltaTime) override;

    std::shared_ptr<Engine::AsyncOperation> asyncOperation;
};

/// Making it begins the surface's rebuild; its maker starts it.
class NavigationSurfaceTweenCase final : public AsyncOperationTweenCase {
public:
    explicit NavigationSurfaceTweenCase(Engine::NavMeshSurface& surface);
};

inline namespace TweenExtensions {

// A player or system that is destroyed has ended too.
TweenHandle WaitForEnd(Engine::ClipPlayer& animation, float delay = 0.0f, bool unscaledTime = false,
                       TweenType tweenType = TweenType::Tick);
TweenHandle WaitForEnd(Engine::ParticleSystem& particleSystem, float delay = 0.0f, bool unscaledTime = false,
                       TweenType tweenType = TweenType::Tick);
TweenHandle OnCompleted(std::shared_ptr<Engine::AsyncOperation> operation, TweenCallback onCompleted);

} // namespace TweenExtensions
} // namespace Orvelle
