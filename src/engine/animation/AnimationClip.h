#pragma once

#include "engine/animation/Pose.h"
#include "engine/content/Asset.h"

#include <string>
#include <vector>

namespace Engine {

/// A value that changes over time. Without keys it has no say; with one it is constant.
template <class Value>
struct Keys {
    bool IsEmpty() const { return values.empty(); }
    /// Holds the first and the last value outside the keys.
    Value At(float time) const;

    std::vector<float> times; ///< Seconds, ascending.
    std::vector<Value> values;
    bool stepped = false; ///< Jumps from key to key instead of gliding.
};

/// What a clip does to the scene object of one name.
struct AnimationTrack {
    std::string node;
    Keys<Vec3> position;
    Keys<Quat> rotation;
    Keys<Vec3> scale;
    bool leavesRest = false; ///< False when the track only ever holds the node where the model has it.
};

/// A moment of a clip that is announced to `Component::OnMessage`.
struct AnimationEvent {
    std::string name;
    float time = 0.0f; ///< Seconds.
};

/// One movement of a model. It binds to scene objects by name, so it plays on every skeleton with those names.
struct AnimationClip {
    /// "models/hero#Run".
    static Asset<AnimationClip> Load(const std::string& name);

    /// Seconds that one play takes. A single pose, which has no length, is held for a second.
    float Period() const { return length > 0.0f ? length : 1.0f; }
    /// The time within the clip after so many plays of it.
    float TimeAt(double plays) const;

    std::string name;    ///< Without the model's: "Run".
    float length = 0.0f; ///< Seconds.
    bool loops = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events; ///< In the order of their times, all within the length.
};

} // namespace Engine
