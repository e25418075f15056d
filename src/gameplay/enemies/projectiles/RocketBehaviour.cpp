/*
 * Flies a rocket along a sine-shaped arc and explodes it at the end. Launch works out how long the
 * flight takes, starts the engine effects and the Fly routine, then shows the target marker for
 * that same time. Fly moves the rocket once a frame and finishes in Explode. The path and its
 * measured length both come from PointOnArc, so they agree on the shape.
 */
#include "gameplay/enemies/projectiles/RocketBehaviour.h"

#include "engine/content/Fields.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/TrailRenderer.h"
#include "engine/scene/Time.h"
#include "framework/utilities/UtilityExtensions.h"

namespace Skyhaul {

using namespace Engine;

namespace {

constexpr int ArcSegments = 50;

// The sine is 0 at both ends and 1 halfway, so the arc begins at `start` and lands at `end`. With
// a height of 5, a share of 0.25 adds about 3.54 and a share of 0.5 adds 5.
Vec3 PointOnArc(const Vec3& start, const Vec3& end, float height, float share) {
    return Lerp(start, end, share) + Up * (std::sin(share * Pi) * height);
}

} // namespace

void RocketBehaviour::Describe(Fields& fields) {
    EnemyExplosive::Describe(fields);
    fields("speed", speed, Above(0));
    fields("arcHeight", arcHeight, AtLeast(0));
    fields("rotator", rotator);
    fields("radiusParticle", radiusParticle);
    fields("engineParticle", engineParticle);
    fields("trail", trail);
}

void RocketBehaviour::Launch(const Vec3& targetPos, float rocketDamage) {
    Transform& own = GetTransform();
    // The root's rotation is handed to the rotator before it is cleared; the other order would
    // lose it.
    rotator->SetLocalRotation(own.Rotation());
    own.SetRotation(NoRotation);
    Object().SetActive(true);
    duration = CalculateArcLength(own.Position(), targetPos, arcHeight) / speed;
    PlayEngineParticle();
    StartRoutine(Fly(own.Position(), targetPos, rocketDamage));
    // After the flight's first step, which would carry the marker along.
    PlayTargetRadius(targetPos, explosionRadius, duration);
    ShowDangerSphere(duration, duration);
}

Routine RocketBehaviour::Fly(Vec3 startPosition, Vec3 targetPosition, float damage) {
    for (float elapsed = 0.0f; elapsed < duration;) {
        elapsed += Time::Delta();
        const Vec3 previousPosition = GetTransform().Position();
        // The clamp makes the last step end on the target even when a frame overshoots `duration`.
        const Vec3 position = PointOnArc(startPosition, targetPosition, arcHeight, Clamp01(elapsed / duration));
        GetTransform().SetPosition(position);
        // Without movement there is no direction to look in.
        if (position != previousPosition) Orvelle::ManualLookRotation(*rotator, position, previousPosition);
        co_await NextFrame();
    }
    Explode(damage);
}

void RocketBehaviour::Explode(float damage) {
    StopEngineParticle();
    EnemyExplosive::Explode(damage);
}

// Adds up straight chords between neighbouring points, so the result falls slightly short of a
// true curve.
float RocketBehaviour::CalculateArcLength(const Vec3& start, const Vec3& end, float height) {
    float length = 0.0f;
    Vec3 last = start;
    for (int segment = 1; segment <= ArcSegments; ++segment) {
        const Vec3 point = PointOnArc(start, end, height, static_cast<float>(segment) / ArcSegments);
        length += Distance(std::exchange(last, point), point);
    }
    return length;
}

void RocketBehaviour::PlayTargetRadius(const Vec3& position, float radius, float flightTime) {
    radiusParticle->GetTransform().SetPosition(position);
    radiusParticle->GetTransform().SetLocalScale(Vec3(radius));
    radiusParticle->SetStartLifetime(flightTime);
    radiusParticle->Play();
}

void RocketBehaviour::PlayEngineParticle() {
    TrailEmitting(true);
    engineParticle->Play();
}

void RocketBehaviour::StopEngineParticle() {
    TrailEmitting(false);
    engineParticle->Stop();
}

void RocketBehaviour::TrailEmitting(bool value) {
    trail->SetEmitting(value);
}

} // namespace Skyhaul
