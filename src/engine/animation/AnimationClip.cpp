/*
 * Samples keyed values at a moment and turns a running count of plays into seconds within the
 * clip.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/animation/Model.h"

#include <algorithm>
#include <cmath>

namespace Engine {

template <class Value>
Value Keys<Value>::At(float time) const {
    // Needs at least one key, since `back` has no meaning on an empty list; callers ask `IsEmpty`
    // first.
    if (time >= times.back()) {
        return values.back();
    }
    const auto next = static_cast<std::size_t>(std::ranges::upper_bound(times, time) - times.begin());
    if (next == 0) {
        return values.front();
    }
    const std::size_t previous = next - 1;
    if (stepped) {
        return values[previous];
    }
    return LerpUnclamped(values[previous], values[next], (time - times[previous]) / (times[next] - times[previous]));
}

template struct Keys<Vec3>;
template struct Keys<Quat>;

Asset<AnimationClip> AnimationClip::Load(const std::string& name) {
    return Model::LoadClip(name);
}

float AnimationClip::TimeAt(double plays) const {
    // With a length of 2, 1.25 plays give 0.5 seconds when looping and 2 when not.
    return length * static_cast<float>(loops ? plays - std::floor(plays) : std::min(plays, 1.0));
}

} // namespace Engine
