/*
 * Builds a flat dashed ring as a mesh and keeps it under the transform it follows. Initialise has
 * to come first, since showing the ring reads the followed transform. SetRadius rebuilds the whole
 * mesh around the ring's own origin, so following and turning only touch the transform. While
 * hidden, the ring neither moves nor turns.
 */
#include "gameplay/character/AimRingBehavior.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Time.h"
#include "gameplay/character/CharacterBehaviour.h"

#include <cmath>

namespace Skyhaul {

using Engine::Vec3;

Vec3 AimRingBehavior::GetPoint(float distance, float radians, const Vec3& center) {
    return center + Vec3(distance * std::cos(radians), 0.0f, distance * std::sin(radians));
}

void AimRingBehavior::Describe(Engine::Fields& fields) {
    fields("width", width, Engine::Above(0));
    fields("detalisation", detalisation, Engine::AtLeast(0));
    fields("stripeLength", stripeLength, Engine::AtLeast(0));
    fields("gapLength", gapLength, Engine::AtLeast(0));
    fields("rotationSpeed", rotationSpeed);
    fields("meshFilter", meshFilter);
    fields("meshRenderer", meshRenderer);
    // GenerateMesh divides the full circle by this count.
    fields.Check(detalisation > 0, "a detalisation above 0");
}

void AimRingBehavior::Initialise(Engine::Transform& follow) {
    // Without a parent, the ring turns at its own speed whichever way the hero faces.
    GetTransform().SetParent(nullptr);
    followTransform = &follow;
    Hide();
    CharacterBehaviour::OnEnterTransport.Add(this, &AimRingBehavior::Hide);
}

void AimRingBehavior::SetRadius(float value) {
    if (value == 0.0f) {
        Hide();
        return Engine::Log::Error("Aiming radius can't be 0!");
    }
    // The lower bound also keeps the division by the radius in GenerateMesh away from zero.
    radius = std::max(value, 1.0f);
    GenerateMesh();
}

void AimRingBehavior::SetVisible(bool visible) {
    _isVisible = visible;
    meshRenderer->SetEnabled(visible);
    if (visible) GetTransform().SetPosition(followTransform->Position()); // A hidden ring does not follow.
}

void AimRingBehavior::UpdatePosition() {
    if (!_isVisible) return;
    GetTransform().SetPosition(followTransform->Position());
    GetTransform().Rotate(Engine::Up, rotationSpeed * Engine::Time::Delta());
}

void AimRingBehavior::OnPlayerDestroyed() {
    Object().Destroy();
}

// Lengths become whole segments, rounded down. With 72 segments of 5 degrees and a radius of 10, a
// stripe of 2 spans 11.5 degrees, so 2 segments, and a gap of 1 spans 5.7 degrees, so 1. The
// period is 3: segments 0 and 1 are drawn, 2 is left out.
void AimRingBehavior::GenerateMesh() {
    const float segmentAngle = 360.0f / static_cast<float>(detalisation);
    const auto segmentsIn = [&](float arc) {
        return Engine::FloorToInt(arc * 180.0f / (radius * Engine::Pi) / segmentAngle);
    };
    const int stripeSegments = segmentsIn(stripeLength);
    // When stripe and gap are both shorter than a segment, the 1 keeps the modulo below from
    // dividing by zero; the ring is then empty.
    const int period = std::max(stripeSegments + segmentsIn(gapLength), 1);

    Engine::MeshData ring;
    for (int segment = 0; segment < detalisation; ++segment) {
        const float angle = static_cast<float>(segment) * segmentAngle;
        if (segment % period < stripeSegments) AddSegment(ring, angle, angle + segmentAngle);
    }
    meshFilter->SetSharedMesh(std::make_shared<Engine::Mesh>("Generated Mesh", std::move(ring)));
}

void AimRingBehavior::AddSegment(Engine::MeshData& ring, float fromDegrees, float toDegrees) const {
    const auto inner = [&](float degrees) {
        return GetPoint(radius, degrees * Engine::DegreesToRadians, Engine::Zero);
    };
    const auto outer = [&](float degrees) {
        return GetPoint(radius + width, degrees * Engine::DegreesToRadians, Engine::Zero);
    };
    // Taken before the insertion, as the indices count from this segment's first vertex. Segments
    // share no vertices: each brings two triangles of its own.
    const auto first = static_cast<std::uint32_t>(ring.positions.size());
    ring.positions.insert(ring.positions.end(), {inner(fromDegrees), outer(fromDegrees), inner(toDegrees),
                                                 outer(fromDegrees), outer(toDegrees), inner(toDegrees)});
    ring.indices.insert(ring.indices.end(), {first + 2, first + 1, first, first + 5, first + 4, first + 3});
}

} // namespace Skyhaul
