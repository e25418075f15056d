#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace Engine {

/// Bends an arm so that its hand reaches a target. The elbow and the shoulder are the hand's parent and grandparent.
class TwoBoneConstraint final : public Component {
public:
    Transform& Target() const { return *target; }

    /// Lays the reach over the present pose: 0 leaves that, 1 is the full reach.
    void Solve(float weight);

    void Describe(Fields& fields) override;

private:
    using Joints = std::array<Transform*, 3>; ///< Shoulder, elbow, hand.

    void Reach(const Joints& joints) const;

    Ref<Transform> tip;
    Ref<Transform> target;
    Ref<Transform> hint;         ///< The elbow bends towards it. Without one it keeps the side that it is on.
    float rotationWeight = 0.0f; ///< How far the hand also takes the target's rotation.

    std::array<Quat, 3> given{}; ///< Local rotations before the last solve.
    std::array<Quat, 3> left{};  ///< And after it.
};

/// Applies its constraints after the animators, all with one weight.
class Rig final : public Component {
public:
    float Weight() const { return weight; }
    void SetWeight(float value) { weight = value; }

    void Animate(); ///< For the frame.

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    float weight = 1.0f;
    std::vector<Ref<TwoBoneConstraint>> constraints; ///< Those on its object and below it.
};

} // namespace Engine
