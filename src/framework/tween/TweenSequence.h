#pragma once

#include "engine/core/Math.h"
#include "framework/tween/TweenCase.h"

#include <span>

namespace Orvelle {

/// Eased steps laid out in time, played round and round as one case.
class TweenSequence {
public:
    using Apply = Engine::Callback<float>; ///< Takes a step's eased progress.

    TweenSequence& Append(float duration, Ease::Type easing, Apply apply);
    TweenSequence& Join(float duration, Ease::Type easing, Apply apply); ///< Starts along with the step before.
    TweenSequence& AppendInterval(float duration);

    // Each runs until it is killed.
    TweenHandle LoopFromStart() const;
    TweenHandle LoopBackAndForth() const;

private:
    struct Step {
        float start;
        float end;
        Ease::Type easing;
        Apply apply;
    };

    TweenSequence& Insert(float start, float duration, Ease::Type easing, Apply apply);
    TweenHandle Loop(bool backAndForth) const;

    std::vector<Step> steps;
    float length = 0.0f;
};

/// A smooth curve through points, walked at an even speed. It closes smoothly when the last point repeats the first.
class CatmullRomPath {
public:
    /// Needs at least two points. `resolution` is the number of straight pieces between two of them.
    CatmullRomPath(std::span<const Engine::Vec3> points, int resolution);

    Engine::Vec3 PointAt(float progress) const;

private:
    std::vector<Engine::Vec3> samples;
    std::vector<float> distances; ///< From the start to each sample.
};

} // namespace Orvelle
