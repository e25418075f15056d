/*
 * Carries a grenade through an arc, a short roll and the blast. A routine moves it along the arc
 * while the body is kinematic, then physics takes over for the roll. `Fly` works out `duration`,
 * which `Throw` needs for the danger sphere, so the routine has to start before the sphere is
 * shown.
 */
#include "gameplay/enemies/projectiles/GrenadeBehaviour.h"

#include "engine/content/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Time.h"

namespace Skyhaul {

using namespace Engine;

namespace {

constexpr float RollSeconds = 0.5f;
constexpr Vec3 MaxRollVelocity{3.0f, 10.0f, 3.0f};

} // namespace

void GrenadeBehaviour::Describe(Fields& fields) {
    EnemyExplosive::Describe(fields);
    fields("angle", angle);
    fields.Check(angle > 0.0f && angle < 90.0f, "an angle between 0 and 90");
    fields("gravity", gravity, Above(0));
    fields("angularVelocityDuo", angularVelocityDuo);
    fields("rigidbody", rigidbody);
}

void GrenadeBehaviour::Throw(const Vec3& startPosition, const Vec3& targetPosition, float damage) {
    // The last roll left the body to physics, which would pull against the routine's own movement.
    rigidbody->SetKinematic(true);
    rigidbody->SetUseGravity(false);
    GetTransform().SetPosition(startPosition);
    Object().SetActive(true);
    angularVelocity = angularVelocityDuo.Random();
    StartRoutine(Fly(targetPosition, damage));
    // After a flight of 1 second the sphere has its full size at 1.25 seconds and its end colour
    // at 1.5, when the roll is over.
    ShowDangerSphere(duration + RollSeconds, duration + RollSeconds / 2.0f);
}

Routine GrenadeBehaviour::Fly(Vec3 targetPosition, float damage) {
    Transform& own = GetTransform();
    const Vec3 way = targetPosition - own.Position();
    const float radians = angle * DegreesToRadians;
    // Solves range = speed² · sin(2 · angle) / gravity for the speed. For 10 metres at 45 degrees
    // and a gravity of 10 that gives a speed of 10, about 7.07 along and up, and a flight of 1.41
    // seconds.
    const float speed = std::sqrt(Length(way) * gravity / std::sin(2.0f * radians));
    const float along = std::cos(radians) * speed;
    const float rise = std::sin(radians) * speed;
    // A target at the very start gives no speed, so the division is avoided and the loop is
    // skipped.
    duration = along > 0.0f ? Length(way) / along : 0.0f;

    Vec3 velocity = Zero;
    for (float elapsed = 0.0f; elapsed < duration;) {
        // The arc is laid over the straight way to the target and its rise cancels out by the end,
        // so a higher or lower target needs no extra term.
        velocity = Normalized(way) * along + Up * (rise - gravity * elapsed);
        own.Translate(velocity * Time::Delta());
        own.SetEulerAngles(own.EulerAngles() + angularVelocity * Time::Delta());
        elapsed += Time::Delta();
        co_await NextFrame();
    }
    Roll(velocity, targetPosition.y);
    co_await Seconds(RollSeconds);
    Explode(damage);
}

void GrenadeBehaviour::Roll(const Vec3& velocity, float groundHeight) {
    // The arc's last step can end under the ground, from where it would fall out of the world.
    const float depth = groundHeight - GetComponent<Collider>()->WorldBounds().Min().y;
    GetTransform().Translate(Up * std::max(depth, 0.0f));
    rigidbody->SetKinematic(false);
    rigidbody->SetUseGravity(true);
    // Limits each axis on its own: (5, -12, 1) becomes (3, -10, 1).
    rigidbody->SetVelocity(glm::clamp(velocity, -MaxRollVelocity, MaxRollVelocity));
    rigidbody->SetAngularVelocity(angularVelocity * DegreesToRadians);
}

} // namespace Skyhaul
