/*
 * Builds timelines of steps that loop, and paths that are walked at an even pace. A sequence
 * collects steps with start and end times, and Loop copies them into a condition case that never
 * completes itself, so it runs until its handle ends it. A path turns its points into samples with
 * running distances once, and PointAt then only looks them up.
 */
#include "framework/tween/TweenSequence.h"

#include "engine/scene/Time.h"
#include "framework/tween/Tween.h"
#include "framework/utilities/Bezier.h"

namespace Orvelle {

TweenSequence& TweenSequence::Append(float duration, Ease::Type easing, Apply apply) {
    return Insert(length, duration, easing, std::move(apply));
}

TweenSequence& TweenSequence::Join(float duration, Ease::Type easing, Apply apply) {
    // Starts together with the step added last, or at 0 in an empty sequence.
    return Insert(steps.empty() ? 0.0f : steps.back().start, duration, easing, std::move(apply));
}

TweenSequence& TweenSequence::AppendInterval(float duration) {
    return Append(duration, Ease::Type::Linear, nullptr);
}

TweenHandle TweenSequence::LoopFromStart() const {
    return Loop(false);
}

TweenHandle TweenSequence::LoopBackAndForth() const {
    return Loop(true);
}

TweenSequence& TweenSequence::Insert(float start, float duration, Ease::Type easing, Apply apply) {
    steps.push_back({start, start + duration, easing, std::move(apply)});
    // A short joined step must not pull the end back. Append 1 second, join 3 and append 1 again:
    // the last starts at 3, and the length is 4.
    length = std::max(length, start + duration);
    return *this;
}

TweenHandle TweenSequence::Loop(bool backAndForth) const {
    const float period = backAndForth ? 2.0f * length : length;
    // The copy of the sequence lets the loop outlive it and ignore steps added later.
    return Tween::DoWaitForCondition([*this, period, phase = 0.0f](TweenCase&) mutable {
        phase = std::fmod(phase + Engine::Time::Delta(), period);
        // The second half of a period there and back runs in reverse: with a length of 2 and a
        // period of 4, a phase of 3 gives a time of 1.
        const float time = phase > length ? period - phase : phase;
        for (const Step& step : steps) {
            // A step is applied from its start on, past its end too, and in the order of adding,
            // so of two that set the same property the later one wins.
            if (time >= step.start)
                step.apply(Ease::Interpolate(Engine::InverseLerp(step.start, step.end, time), step.easing));
        }
    });
}

CatmullRomPath::CatmullRomPath(std::span<const Engine::Vec3> points, int resolution)
    : samples{points.front()}, distances{0.0f} {
    const auto last = std::ssize(points) - 1;
    const bool closed = points.front() == points.back();
    const auto at = [&](std::ptrdiff_t index) {
        // A closed path repeats its first point at the end, so the index wraps past that copy:
        // with four points, -1 gives point 2. An open path repeats its end points instead.
        return points[closed ? (index + last) % last : std::clamp<std::ptrdiff_t>(index, 0, last)];
    };
    for (std::ptrdiff_t leg = 0; leg < last; ++leg) {
        // A sixth of the chord between the neighbours gives adjoining legs the same tangent at
        // their shared point, so the curve has no kink there.
        const Engine::Vec3 leaving = at(leg) + (at(leg + 1) - at(leg - 1)) / 6.0f;
        const Engine::Vec3 arriving = at(leg + 1) - (at(leg + 2) - at(leg)) / 6.0f;
        // Starts at 1, as the point at 0 is already stored as the end of the previous leg or as
        // the first sample.
        for (int piece = 1; piece <= resolution; ++piece) {
            const float t = static_cast<float>(piece) / static_cast<float>(resolution);
            const Engine::Vec3 sample = Bezier::EvaluateCubic(at(leg), leaving, arriving, at(leg + 1), t);
            distances.push_back(distances.back() + Engine::Distance(samples.back(), sample));
            samples.push_back(sample);
        }
    }
}

Engine::Vec3 CatmullRomPath::PointAt(float progress) const {
    const float distance = progress * distances.back();
    // The narrowed search keeps `next` between 1 and the last index, so `next - 1` exists even at
    // a progress of 0. With distances 0, 2, 5 and 10, a progress of 0.4 means 4, which lies two
    // thirds of the way from sample 1 to sample 2.
    const auto next = std::lower_bound(distances.begin() + 1, distances.end() - 1, distance) - distances.begin();
    return Engine::Lerp(samples[next - 1], samples[next],
                        Engine::InverseLerp(distances[next - 1], distances[next], distance));
}

} // namespace Orvelle
