#include "framework/tween/TransformCases.h"

#include "engine/core/Random.h"
#include "framework/utilities/Bezier.h"

namespace Orvelle {

using Engine::Component;
using Engine::Transform;
using Engine::Vec3;

namespace {

class TweenCaseBezierTransfomPosition : public TweenCaseTransfomPosition {
public:
    TweenCaseBezierTransfomPosition(Transform& target, Vec3 end, float upOffset, float rightOffset)
        : PropertyCase(target, end) {
        const Vec3 direction = Engine::Normalized(resultValue - startValue);
        const Vec3 right = Engine::FromToRotation(Engine::Forward, direction) * Engine::Right;
        const Vec3 bulge = right * rightOffset + Engine::Up * upOffset;
        keyPoint1 = startValue + bulge + direction * Engine::Random::Range(-2.0f, 2.0f);
        keyPoint2 = resultValue + bulge + direction * Engine::Random::Range(-2.0f, 2.0f);
    }

protected:
    void Invoke(float) override {
        Apply(Bezier::EvaluateCubic(startValue, keyPoint1, keyPoint2, resultValue, EasedState()));
    }

private:
    Vec3 keyPoint1;
    Vec3 keyPoint2;
};

class TweenCaseBezierTransfomFollow final : public TweenCaseBezierTransfomPosition {
public:
    TweenCaseBezierTransfomFollow(Transform& fromTransform, Transform& followed, float upOffset, float rightOffset)
        : TweenCaseBezierTransfomPosition(fromTransform, followed.Position(), upOffset, rightOffset),
          toTransform(&followed) {}

private:
    bool Validate() const override { return PropertyCase::Validate() && toTransform; }
    void DefaultComplete() override { Apply(toTransform->Position()); }

    void Invoke(float deltaTime) override {
        resultValue = toTransform->Position();
        TweenCaseBezierTransfomPosition::Invoke(deltaTime);
    }

    Engine::Ref<Transform> toTransform;
};

class TweenCaseTransfomFollow final : public TargetedCase<Transform> {
public:
    TweenCaseTransfomFollow(Transform& follower, Transform& followed, float itsSpeed, float minimumDistance)
        : TargetedCase(follower), target(&followed), minimumDistanceSqr(minimumDistance * minimumDistance),
          speed(itsSpeed) {}

private:
    bool Validate() const override { return TargetedCase::Validate() && target; }
    void DefaultComplete() override { tweenObject.SetPosition(target->Position()); }

    void Invoke(float deltaTime) override {
        const Vec3 position = Engine::MoveTowards(tweenObject.Position(), target->Position(), speed * deltaTime);
        tweenObject.SetPosition(position);
        if (Engine::SqrLength(target->Position() - position) <= minimumDistanceSqr) Complete();
    }

    Engine::Ref<Transform> target;
    float minimumDistanceSqr;
    float speed;
};

class TweenCaseTransfomDoPath final : public TweenCaseTransfomPosition {
public:
    TweenCaseTransfomDoPath(Transform& target, std::vector<Vec3> points)
        : PropertyCase(target, points.back()), path(std::move(points)) {
        float length = 0.0f;
        for (std::size_t index = 0; index < path.size(); ++index) {
            maxStateValues.push_back(length += Engine::Distance(LegStart(index), path[index]));
        }
        for (float& share : maxStateValues) share = length > 0.0f ? share / length : 0.0f;
    }

private:
    Vec3 LegStart(std::size_t index) const { return index == 0 ? startValue : path[index - 1]; }

    void Invoke(float) override {
        std::size_t index = 0;
        while (index + 1 < path.size() && state >= maxStateValues[index]) ++index;
        const float along =
            Engine::InverseLerp(index == 0 ? 0.0f : maxStateValues[index - 1], maxStateValues[index], state);
        Apply(Engine::LerpUnclamped(LegStart(index), path[index], Interpolate(along)));
    }

    std::vector<Vec3> path;
    std::vector<float> maxStateValues; ///< The progress at which each point is reached.
};

class TweenCaseTransfomShake final : public TweenCaseTransfomPosition {
public:
    TweenCaseTransfomShake(Transform& target, float size) : PropertyCase(target, target.Position()), magnitude(size) {}

private:
    void Invoke(float) override { Apply(startValue + Engine::Random::OnUnitSphere() * magnitude * EasedState()); }

    float magnitude;
};

class TweenCaseTransfomPushScale final : public TweenCaseTransfomScale {
public:
    TweenCaseTransfomPushScale(Transform& target, Vec3 first, Vec3 secondScaleValue, float itsFirstTime,
                               Ease::Type firstEasing, Ease::Type secondEasing)
        : PropertyCase(target, secondScaleValue), firstScaleValue(first), firstTime(itsFirstTime),
          firstScaleEasing(firstEasing), secondScaleEasing(secondEasing) {}

private:
    void Invoke(float) override {
        const float relativeState = duration * state;
        if (relativeState <= firstTime) {
            const float along = Engine::InverseLerp(0.0f, firstTime, relativeState);
            Apply(Engine::LerpUnclamped(startValue, firstScaleValue, Ease::Interpolate(along, firstScaleEasing)));
        } else {
            const float along = Engine::InverseLerp(firstTime, duration, relativeState);
            Apply(Engine::LerpUnclamped(firstScaleValue, resultValue, Ease::Interpolate(along, secondScaleEasing)));
        }
    }

    Vec3 firstScaleValue;
    float firstTime;
    Ease::Type firstScaleEasing;
    Ease::Type secondScaleEasing;
};

class TweenCaseTransfomPingPongScale final : public TweenCaseTransfomScale {
public:
    TweenCaseTransfomPingPongScale(Transform& target, float min, float max, Ease::Type shrinking)
        : PropertyCase(target, Vec3(min)), minValue(min), maxValue(max),
          negativeEaseFunction(Ease::GetFunction(shrinking)) {}

private:
    void Invoke(float deltaTime) override {
        totalTime += deltaTime;
        const float halfTime = duration * 0.5f;
        if (totalTime <= halfTime) {
            Apply(Vec3(Engine::LerpUnclamped(minValue, maxValue,
                                             Interpolate(Engine::InverseLerp(0.0f, halfTime, totalTime)))));
        } else {
            const float along = Engine::InverseLerp(halfTime, duration, totalTime);
            Apply(Vec3(Engine::LerpUnclamped(maxValue, minValue, negativeEaseFunction.Interpolate(along))));
        }
    }

    float minValue;
    float maxValue;
    float totalTime = 0.0f;
    const Ease::IEasingFunction& negativeEaseFunction;
};

} // namespace

inline namespace TweenExtensions {

TweenHandle DOBezierMove(const Component& target, Vec3 resultValue, float upOffset, float rightOffset,
                         TweenTiming timing) {
    return StartCase<TweenCaseBezierTransfomPosition>(timing, target.GetTransform(), resultValue, upOffset,
                                                      rightOffset);
}

TweenHandle DOBezierFollow(const Component& target, Transform& resultValue, float upOffset, float rightOffset,
                           TweenTiming timing) {
    return StartCase<TweenCaseBezierTransfomFollow>(timing, target.GetTransform(), resultValue, upOffset, rightOffset);
}

TweenHandle DoFollow(const Component& target, Transform& followed, float speed, float minimumDistance, float delay,
                     bool unscaledTime, TweenType tweenType) {
    return StartCase<TweenCaseTransfomFollow>({Endless, delay, unscaledTime, tweenType}, target.GetTransform(),
                                              followed, speed, minimumDistance);
}

TweenHandle DoPath(const Component& target, std::vector<Vec3> path, TweenTiming timing) {
    if (path.empty()) return StartCase<TweenCase>(timing)->Complete();
    return StartCase<TweenCaseTransfomDoPath>(timing, target.GetTransform(), std::move(path));
}

TweenHandle DOShake(const Component& target, float magnitude, TweenTiming timing) {
    return StartCase<TweenCaseTransfomShake>(timing, target.GetTransform(), magnitude);
}

TweenHandle DOPushScale(const Component& target, Vec3 firstScale, Vec3 secondScale, float firstScaleTime,
                        float secondScaleTime, Ease::Type firstScaleEasing, Ease::Type secondScaleEasing, float delay,
                        bool unscaledTime, TweenType tweenType) {
    return StartCase<TweenCaseTransfomPushScale>({firstScaleTime + secondScaleTime, delay, unscaledTime, tweenType},
                                                 target.GetTransform(), firstScale, secondScale, firstScaleTime,
                                                 firstScaleEasing, secondScaleEasing);
}

TweenHandle DOPingPongScale(const Component& target, float minValue, float maxValue, float time,
                            Ease::Type positiveScaleEasing, Ease::Type negativeScaleEasing, float delay,
                            bool unscaledTime) {
    return StartCase<TweenCaseTransfomPingPongScale>({time, delay, unscaledTime}, target.GetTransform(), minValue,
                                                     maxValue, negativeScaleEasing)
        ->SetEasing(positiveScaleEasing);
}

} // namespace TweenExtensions
} // namespace Orvelle
