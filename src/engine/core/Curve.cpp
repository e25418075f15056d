/*
 * Evaluates a cubic through the two keys around a time, matching their values and slopes, with
 * NaturalSlope standing in for a slope that a key leaves out.
 */
#include "engine/core/Curve.h"

#include <algorithm>

namespace Engine {

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0.0f;
    // Finds the first key later than `time`, which needs keys in rising order. Past the two checks
    // below, `span` is therefore above zero.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    const auto index = static_cast<std::size_t>(next - keys.begin());
    const Key& from = keys[index - 1];
    const float span = next->time - from.time;
    const float leaving = from.outSlope.value_or(NaturalSlope(index - 1)) * span;
    const float arriving = next->inSlope.value_or(NaturalSlope(index)) * span;
    const float t = (time - from.time) / span;
    const float rest = 1.0f - t;
    return from.value + (next->value - from.value) * t * t * (3.0f - 2.0f * t) +
           t * rest * (leaving * rest - arriving * t);
}

float Curve::NaturalSlope(std::size_t index) const {
    // An end key stands in for its missing neighbour, which leaves the slope of the one adjoining
    // segment.
    const Key& before = keys[index == 0 ? 0 : index - 1];
    const Key& after = keys[std::min(index + 1, keys.size() - 1)];
    return (after.value - before.value) / (after.time - before.time);
}

} // namespace Engine
