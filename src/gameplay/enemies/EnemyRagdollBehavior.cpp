/*
 * Switches a model's bone bodies between frozen and simulated. OnCreate records each bone's
 * collider and local pose and leaves the bones frozen; ActivateWithForce frees and throws them,
 * Disable freezes them where they lie, and Reset writes the recorded pose back. Reset leaves the
 * simulation as it is, so Disable has to come before it if the pose is to hold.
 */
#include "gameplay/enemies/EnemyRagdollBehavior.h"

#include "engine/content/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace Skyhaul {

using namespace Engine;

void EnemyRagdollBehavior::Describe(Fields& fields) {
    fields("_rigidbodies", _rigidbodies);
}

void EnemyRagdollBehavior::OnCreate() {
    rbCases.reserve(_rigidbodies.size());
    for (const auto& body : _rigidbodies) {
        const Transform& bone = body->GetTransform();
        rbCases.push_back(
            {body, body->GetComponent<Collider>(), bone.LocalPosition(), bone.LocalRotation(), bone.LocalScale()});
    }
    Disable();
}

void EnemyRagdollBehavior::ActivateWithForce(const Vec3& point, float force, float radius) {
    for (const RigidbodyCase& bone : rbCases) {
        // A kinematic body ignores forces, so the bone is set free before the push.
        bone.SetSimulated(true);
        bone.rigidbody->AddExplosionForce(force, point, radius);
    }
}

void EnemyRagdollBehavior::Disable() {
    for (const RigidbodyCase& bone : rbCases) {
        if (bone.rigidbody) bone.SetSimulated(false);
    }
}

void EnemyRagdollBehavior::Reset() {
    for (const RigidbodyCase& bone : rbCases) {
        bone.rigidbody->GetTransform().SetLocalPose(bone.localPosition, bone.localRotation, bone.localScale);
    }
}

void EnemyRagdollBehavior::RigidbodyCase::SetSimulated(bool simulated) const {
    rigidbody->SetKinematic(!simulated);
    rigidbody->SetUseGravity(simulated);
    if (simulated) {
        rigidbody->WakeUp();
    } else {
        rigidbody->Sleep();
    }
    if (collider) collider->SetEnabled(simulated);
}

} // namespace Skyhaul
