#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace Engine {
class Rigidbody;
}

namespace Skyhaul {

/// Hands a model's bones over to physics, and takes them back.
class EnemyRagdollBehavior final : public Engine::Component {
public:
    void ActivateWithForce(const Engine::Vec3& point, float force, float radius);
    void Disable(); ///< Freezes the bones as they lie.
    void Reset();   ///< Puts them back in the pose that the model was made in.

private:
    /// One bone.
    struct RigidbodyCase {
        void SetSimulated(bool simulated) const;

        Engine::Ref<Engine::Rigidbody> rigidbody;
        Engine::Ref<Engine::Collider> collider; ///< It may have none.
        Engine::Vec3 localPosition;
        Engine::Quat localRotation;
        Engine::Vec3 localScale;
    };

    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;

    std::vector<Engine::Ref<Engine::Rigidbody>> _rigidbodies;
    std::vector<RigidbodyCase> rbCases;
};

} // namespace Skyhaul
