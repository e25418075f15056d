#pragma once

#include "engine/scene/Component.h"
#include "framework/tween/TweenCase.h"

/// Builders that move, turn and scale a component's transform. Each reads its start value at once, delay or not.
namespace Orvelle {

enum class LookAtType { Up, Right, Forward };

inline namespace TweenExtensions {

TweenHandle DOMove(const Engine::Component& target, Engine::Vec3 resultValue, TweenTiming timing);
TweenHandle DOMoveDelay(const Engine::Component& target, Engine::Vec3 resultValue, TweenTiming timing);
TweenHandle DOMoveX(const Engine::Component& target, float resultValue, TweenTiming timing);
TweenHandle DOMoveY(const Engine::Component& target, float resultValue, TweenTiming timing);
TweenHandle DOMoveZ(const Engine::Component& target, float resultValue, TweenTiming timing);
TweenHandle DOMoveXZ(const Engine::Component& target, float resultValueX, float resultValueZ, TweenTiming timing);
TweenHandle DOLocalMove(const Engine::Component& target, Engine::Vec3 resultValue, TweenTiming timing);
TweenHandle DOLocalMoveX(const Engine::Component& target, float resultValue, TweenTiming timing);
TweenHandle DOLocalMoveY(const Engine::Component& target, float resultValue, TweenTiming timing);
TweenHandle DOLocalMoveZ(const Engine::Component& target, float resultValue, TweenTiming timing);

TweenHandle DOScale(const Engine::Component& target, Engine::Vec3 resultValue, TweenTiming timing);
TweenHandle DOScale(const Engine::Component& target, float resultValue, TweenTiming timing);
TweenHandle DOScaleX(const Engine::Component& target, float resultValue, TweenTiming timing);
TweenHandle DOScaleY(const Engine::Component& target, float resultValue, TweenTiming timing);
TweenHandle DOScaleZ(const Engine::Component& target, float resultValue, TweenTiming timing);

// Angles are blended one by one, not the shorter way round.
TweenHandle DORotate(const Engine::Component& target, Engine::Vec3 resultValue, TweenTiming timing);
TweenHandle DORotate(const Engine::Component& target, Engine::Quat resultValue, TweenTiming timing);
TweenHandle DOLocalRotate(const Engine::Component& target, Engine::Vec3 resultValue, TweenTiming timing);
TweenHandle DOLocalRotate(const Engine::Component& target, Engine::Quat resultValue, TweenTiming timing);
TweenHandle DORotateConstant(const Engine::Component& target, Engine::Vec3 rotationVector, TweenTiming timing);
TweenHandle DOLookAt(const Engine::Component& target, Engine::Vec3 resultValue, TweenTiming timing);
TweenHandle DOLookAt2D(const Engine::Component& target, Engine::Vec3 resultValue, LookAtType type, TweenTiming timing);

TweenHandle DOBezierMove(const Engine::Component& target, Engine::Vec3 resultValue, float upOffset, float rightOffset,
                         TweenTiming timing);
TweenHandle DOBezierFollow(const Engine::Component& target, Engine::Transform& resultValue, float upOffset,
                           float rightOffset, TweenTiming timing);
/// Heads for `followed` at `speed` until within `minimumDistance`.
TweenHandle DoFollow(const Engine::Component& target, Engine::Transform& followed, float speed, float minimumDistance,
                     float delay, bool unscaledTime = false, TweenType tweenType = TweenType::Tick);
/// Straight from point to point, eased on each leg.
TweenHandle DoPath(const Engine::Component& target, std::vector<Engine::Vec3> path, TweenTiming timing);
TweenHandle DOShake(const Engine::Component& target, float magnitude, TweenTiming timing);

TweenHandle DOPushScale(const Engine::Component& target, Engine::Vec3 firstScale, Engine::Vec3 secondScale,
                        float firstScaleTime, float secondScaleTime, Ease::Type firstScaleEasing = Ease::Type::Linear,
                        Ease::Type secondScaleEasing = Ease::Type::Linear, float delay = 0.0f,
                        bool unscaledTime = false, TweenType tweenType = TweenType::Tick);

template <class... Rest>
TweenHandle DOPushScale(const Engine::Component& target, float firstScale, float secondScale, Rest... rest) {
    return DOPushScale(target, Engine::Vec3(firstScale), Engine::Vec3(secondScale), rest...);
}

TweenHandle DOPingPongScale(const Engine::Component& target, float minValue, float maxValue, float time,
                            Ease::Type positiveScaleEasing, Ease::Type negativeScaleEasing, float delay = 0.0f,
                            bool unscaledTime = false);

} // namespace TweenExtensions
} // namespace Orvelle
