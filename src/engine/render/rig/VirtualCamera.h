#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Shakes a virtual camera's picture.
struct NoiseChannel {
    void Describe(Fields& fields);
    /// Metres across and up the picture, at that time.
    Vec2 OffsetAt(double seconds) const;

    float amplitudeGain = 0.0f; ///< 0 is still.
    float amplitude = 0.05f;    ///< Metres at a gain of 1.
    float frequency = 11.0f;    ///< Shakes a second.
};

/// What a camera shows.
struct Shot {
    Vec3 position = Zero;
    Quat rotation = NoRotation;
    float fieldOfView = 0.0f; ///< Vertical, in degrees.
    Vec2 shake{0.0f};         ///< Metres across and up the picture.
};

/// A way to look at the scene. The brain shows the enabled one with the highest priority.
class VirtualCamera final : public Component {
public:
    void SetPriority(int value) { priority = value; }
    Transform* Follow() const { return follow; }
    void SetFollow(Transform* target);
    Transform* LookAt() const { return lookAt; }
    void SetLookAt(Transform* target);
    NoiseChannel& Noise() { return noise; }

    // For the brain.
    static VirtualCamera* Foremost(); ///< Of equals, the one enabled first. Null when there is none.
    float BlendTime() const { return blendTime; }
    /// Moves its object after the targets; without damping when `snap` is set.
    Shot Track(float seconds, bool snap);

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    int priority = 0;
    Ref<Transform> follow;
    Ref<Transform> lookAt;
    bool takesTargetPose = false; ///< It stands where the followed target stands and faces as that faces.
    Vec3 offset = Zero;           ///< From the followed target, along the world's axes.
    Vec3 lookOffset = Zero;       ///< From the target that it looks at.
    float damping = 0.0f;         ///< Seconds in which it makes up 99% of its lag.
    float fieldOfView = 34.0f;    ///< Vertical, in degrees.
    float blendTime = 0.6f;       ///< Seconds. A blend takes the longer time of its two cameras.
    NoiseChannel noise;

    Vec3 anchor = Zero; ///< The followed target's position, damped.
};

} // namespace Engine
