/*
 * Moves and scales transforms along paths that a plain blend from start to result cannot describe.
 * Each builder hands its arguments to StartCase, which makes one of the case classes; the case
 * then computes and writes a value in Invoke at each step. Most cases derive that value from the
 * progress, but the straight follow and the ping-pong scale work from the step's delta time. The
 * follow cases read the followed transform again at each step, and their Validate ties them to its
 * reference.
 */
#include "framework/tween/TransformCases.h"

#include "engine/core/Random.h"
#include "framework/utilities/Bezier.h"

namespace Orvelle {

using Engine::Component;
using Engine::Transform;
using Engine::Vec3;

namespace {

/// Moves across the ground and leaves the height to whoever else sets it.
class TweenCaseTransfomPositionXZ final : public TargetedCase<Transform> {
public:
    // The start is read here, when the case is made, so later movement of the target does not
    // shift it.
    TweenCaseTransfomPositionXZ(Transform& target, float itsResultValueX, float itsResultValueZ)
        : TargetedCase(target), resultValueX(itsResultValueX), resultValueZ(itsResultValueZ),
          startValueX(target.Position().x), startValueZ(target.Position().z) {}

private:
    void Invoke(float) override {
        intepolatedState = EasedState();
        Place(Engine::LerpUnclamped(startValueX, resultValueX, intepolatedState),
              Engine::LerpUnclamped(startValueZ, resultValueZ, intepolatedState));
    }

    // Writes the exact end values, whatever the easing gave at the last step.
    void DefaultComplete() override { Place(resultValueX, resultValueZ); }
    // The height is read at the moment of writing. Storing it at the start would undo a jump or
    // another tween that runs on y.
    void Place(float x, float z) { tweenObject.SetPosition({x, tweenObject.Position().y, z}); }

    float resultValueX;
    float resultValueZ;
    float startValueX;
    float startValueZ;
    float intepolatedState = 0.0f; ///< The last eased progress.
};

// Flies along a cubic curve whose two inner control points are chosen once, in the constructor.
class TweenCaseBezierTransfomPosition : public TweenCaseTransfomPosition {
public:
    TweenCaseBezierTransfomPosition(Transform& target, Vec3 end, float upOffset, float rightOffset)
        : PropertyCase(target, end) {
        const Vec3 direction = Engine::Normalized(resultValue - startValue);
        // Turns the world's right along with the direction of travel, so rightOffset means
        // sideways as seen by the mover.
        const Vec3 right = Engine::FromToRotation(Engine::Forward, direction) * Engine::Right;
        const Vec3 bulge = right * rightOffset + Engine::Up * upOffset;
        // Both control points get the same sideways and upward bulge, and each is shifted along
        // the path by its own random amount of up to 2 units. Two tweens with equal arguments
        // therefore take slightly different routes. The curve still starts at startValue and ends
        // at resultValue.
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

// Bends toward a moving end. The inner control points stay where the followed transform's first
// position put them; just the end of the curve is updated.
class TweenCaseBezierTransfomFollow final : public TweenCaseBezierTransfomPosition {
public:
    TweenCaseBezierTransfomFollow(Transform& fromTransform, Transform& followed, float upOffset, float rightOffset)
        : TweenCaseBezierTransfomPosition(fromTransform, followed.Position(), upOffset, rightOffset),
          toTransform(&followed) {}

private:
    bool Validate() const override { return toTransform; }
    // Goes to where the followed transform is now, since resultValue may be a step old.
    void DefaultComplete() override { Apply(toTransform->Position()); }

    void Invoke(float deltaTime) override {
        // Must come before the base step, which uses resultValue as the end of the curve.
        resultValue = toTransform->Position();
        TweenCaseBezierTransfomPosition::Invoke(deltaTime);
    }

    Engine::Ref<Transform> toTransform;
};

// Chases at a constant speed and ends by distance instead of by time, so neither the progress nor
// the easing plays a part in its steps.
class TweenCaseTransfomFollow final : public TargetedCase<Transform> {
public:
    // The distance is squared once here so that each step can compare squares without a root; a
    // minimum of 3 is kept as 9.
    TweenCaseTransfomFollow(Transform& follower, Transform& followed, float itsSpeed, float minimumDistance)
        : TargetedCase(follower), target(&followed), minimumDistanceSqr(minimumDistance * minimumDistance),
          speed(itsSpeed) {}

private:
    bool Validate() const override { return target; }
    void DefaultComplete() override { tweenObject.SetPosition(target->Position()); }

    void Invoke(float deltaTime) override {
        // At speed 4, a step of 0.5 seconds covers at most 2 units.
        const Vec3 position = Engine::MoveTowards(tweenObject.Position(), target->Position(), speed * deltaTime);
        tweenObject.SetPosition(position);
        // Measured from the new position, so the step that comes within range also ends the tween.
        if (Engine::SqrLength(target->Position() - position) <= minimumDistanceSqr) Complete();
    }

    Engine::Ref<Transform> target;
    float minimumDistanceSqr;
    float speed;
};

// Walks through a list of points at a pace that gives each leg time in proportion to its length.
class TweenCaseTransfomDoPath final : public TweenCaseTransfomPosition {
public:
    // The points must not be empty, because back() is read from them. The base is initialised
    // before the members, so that read comes before the list is moved into path.
    TweenCaseTransfomDoPath(Transform& target, std::vector<Vec3> points)
        : PropertyCase(target, points.back()), path(std::move(points)) {
        float length = 0.0f;
        for (std::size_t index = 0; index < path.size(); ++index) {
            // Running totals first, shares afterwards. From x = 0 through 3 to 12 the totals are 3
            // and 12, which become 0.25 and 1.
            maxStateValues.push_back(length += Engine::Distance(LegStart(index), path[index]));
        }
        // If all points lie on the start, the length is 0 and the shares are set to 0 instead of
        // being divided by it.
        for (float& share : maxStateValues) share = length > 0.0f ? share / length : 0.0f;
    }

private:
    // The first leg begins at the target's own position, which is not part of the path.
    Vec3 LegStart(std::size_t index) const { return index == 0 ? startValue : path[index - 1]; }

    void Invoke(float) override {
        // The search starts over at each step, so it is also right when the progress has gone
        // back. It stops at the last leg, which keeps a progress of 1 inside the list.
        index = 0;
        while (index + 1 < path.size() && state >= maxStateValues[index]) ++index;
        // Progress within the leg: with shares 0.25 and 1, a state of 0.625 falls in the second
        // leg and gives 0.375 / 0.75 = 0.5.
        const float along =
            Engine::InverseLerp(index == 0 ? 0.0f : maxStateValues[index - 1], maxStateValues[index], state);
        // The easing is applied to each leg separately, so an in-out curve slows down at every
        // point and not just at the ends of the path.
        Apply(Engine::LerpUnclamped(LegStart(index), path[index], Interpolate(along)));
    }

    std::vector<Vec3> path;
    std::vector<float> maxStateValues; ///< The progress at which each point is reached.
    std::size_t index = 0;             ///< The leg being walked.
};

class TweenCaseTransfomShake final : public TweenCaseTransfomPosition {
public:
    TweenCaseTransfomShake(Transform& target, float size) : PropertyCase(target, target.Position()), magnitude(size) {}

private:
    // The offset is added to the start position, so steps do not add up. A point on the sphere,
    // not inside it, makes each offset exactly magnitude times the eased progress long.
    void Invoke(float) override { Apply(startValue + Engine::Random::OnUnitSphere() * magnitude * EasedState()); }

    float magnitude;
};

// Scales to a first value and from there to the final one, each phase with its own time and
// easing. The easing of the case itself is not used.
class TweenCaseTransfomPushScale final : public TweenCaseTransfomScale {
public:
    TweenCaseTransfomPushScale(Transform& target, Vec3 first, Vec3 secondScaleValue, float itsFirstTime,
                               float itsSecondTime, Ease::Type firstEasing, Ease::Type secondEasing)
        : PropertyCase(target, secondScaleValue), firstScaleValue(first), firstTime(itsFirstTime),
          secondTime(itsSecondTime), firstScaleEasing(firstEasing), secondScaleEasing(secondEasing) {}

private:
    void Invoke(float) override {
        // Turns progress back into seconds. With phases of 0.2 and 0.3, a state of 0.6 is 0.3
        // seconds, which lies a third of the way into the second phase. This holds because
        // DOPushScale passes the sum of both times as the duration.
        relativeState = duration * state;
        if (relativeState <= firstTime) {
            const float along = Engine::InverseLerp(0.0f, firstTime, relativeState);
            Apply(Engine::LerpUnclamped(startValue, firstScaleValue, Ease::Interpolate(along, firstScaleEasing)));
        } else {
            const float along = Engine::InverseLerp(firstTime, firstTime + secondTime, relativeState);
            Apply(Engine::LerpUnclamped(firstScaleValue, resultValue, Ease::Interpolate(along, secondScaleEasing)));
        }
    }

    Vec3 firstScaleValue;
    float firstTime;  ///< Seconds of the push.
    float secondTime; ///< Seconds of the return; the two make the duration.
    Ease::Type firstScaleEasing;
    Ease::Type secondScaleEasing;
    float relativeState = 0.0f; ///< Seconds since the start.
};

// Grows from the minimum to the maximum in the first half of the time and shrinks back in the
// second. It starts from minValue whatever scale the target had.
class TweenCaseTransfomPingPongScale final : public TweenCaseTransfomScale {
public:
    TweenCaseTransfomPingPongScale(Transform& target, float min, float max, float time, Ease::Type shrinking)
        : PropertyCase(target, Vec3(min)), minValue(min), maxValue(max), halfTime(time * 0.5f), tempScaleValue(min),
          negativeEaseFunction(Ease::GetFunction(shrinking)) {}

private:
    void Invoke(float deltaTime) override {
        // Keeps its own clock from the step times and does not read the progress. With a time of
        // 2, a total of 0.5 is halfway up and 1.5 is halfway down.
        totalTime += deltaTime;
        direction = totalTime <= halfTime;
        if (direction) {
            const float along = Engine::InverseLerp(0.0f, halfTime, totalTime);
            // Growing uses the case's own easing, which DOPingPongScale sets after the start;
            // shrinking uses the function kept below.
            tempScaleValue = Engine::LerpUnclamped(minValue, maxValue, Interpolate(along));
        } else {
            const float along = Engine::InverseLerp(0.0f, halfTime, totalTime - halfTime);
            tempScaleValue = Engine::LerpUnclamped(maxValue, minValue, negativeEaseFunction.Interpolate(along));
        }
        Apply(Vec3(tempScaleValue));
    }

    float minValue;
    float maxValue;
    float totalTime = 0.0f; ///< Seconds since the start.
    float halfTime;
    float tempScaleValue;  ///< The last uniform scale.
    bool direction = true; ///< Growing.
    // A reference is enough because GetFunction returns one of the shared constant instances.
    const Ease::IEasingFunction& negativeEaseFunction;
};

} // namespace

inline namespace TweenExtensions {

TweenHandle DOMoveXZ(const Component& target, float resultValueX, float resultValueZ, TweenTiming timing) {
    return StartCase<TweenCaseTransfomPositionXZ>(timing, target.GetTransform(), resultValueX, resultValueZ);
}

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
    // The duration is Endless because the case completes itself once it is near enough.
    return StartCase<TweenCaseTransfomFollow>({Endless, delay, unscaledTime, tweenType}, target.GetTransform(),
                                              followed, speed, minimumDistance);
}

TweenHandle DoPath(const Component& target, std::vector<Vec3> path, TweenTiming timing) {
    // The path case needs a last point, so an empty path gets a plain case that is completed at
    // once. The caller still receives a handle.
    if (path.empty()) return StartCase<TweenCase>(timing)->Complete();
    return StartCase<TweenCaseTransfomDoPath>(timing, target.GetTransform(), std::move(path));
}

TweenHandle DOShake(const Component& target, float magnitude, TweenTiming timing) {
    return StartCase<TweenCaseTransfomShake>(timing, target.GetTransform(), magnitude);
}

TweenHandle DOPushScale(const Component& target, Vec3 firstScale, Vec3 secondScale, float firstScaleTime,
                        float secondScaleTime, Ease::Type firstScaleEasing, Ease::Type secondScaleEasing, float delay,
                        bool unscaledTime, TweenType tweenType) {
    // The duration must be the sum of the two times, since the case uses it to work out which
    // phase it is in.
    return StartCase<TweenCaseTransfomPushScale>({firstScaleTime + secondScaleTime, delay, unscaledTime, tweenType},
                                                 target.GetTransform(), firstScale, secondScale, firstScaleTime,
                                                 secondScaleTime, firstScaleEasing, secondScaleEasing);
}

TweenHandle DOPingPongScale(const Component& target, float minValue, float maxValue, float time,
                            Ease::Type positiveScaleEasing, Ease::Type negativeScaleEasing, float delay,
                            bool unscaledTime) {
    // The time is passed twice: in the timing for the tween and to the case for its half-time.
    return StartCase<TweenCaseTransfomPingPongScale>({time, delay, unscaledTime}, target.GetTransform(), minValue,
                                                     maxValue, time, negativeScaleEasing)
        ->SetEasing(positiveScaleEasing);
}

} // namespace TweenExtensions
} // namespace Orvelle
