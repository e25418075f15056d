/*
 * Implements the engine's number, vector and rotation helpers, with angles in degrees outside and
 * radians only inside. Directions go through Normalized, whose Zero result marks one too short to
 * use; the rotation builders turn that case into no rotation. The rounding conversions all end in
 * TruncateToInt, which does the saturating.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {
namespace {

constexpr float ShortestLength = 1e-5f;

// Expects a unit vector. Near the z axis the product with Forward would almost vanish, so Right
// takes over there.
Vec3 AnyPerpendicular(const Vec3& direction) {
    return glm::normalize(glm::cross(direction, std::abs(direction.z) < 0.9f ? Forward : Right));
}

float WrapDegrees(float radians) {
    const float degrees = radians * RadiansToDegrees;
    // A tiny negative angle counts as 0, so rounding noise does not show up as nearly 360: -90
    // gives 270, but -0.0005 gives 0.
    return degrees < -1e-3f ? degrees + 360.0f : std::max(degrees, 0.0f);
}

} // namespace

bool Rect::Contains(Vec2 point) const {
    // The left and bottom edges belong to the rectangle, the right and top ones do not, so a point
    // on the border of two adjoining rectangles is in just one.
    return point.x >= position.x && point.y >= position.y && point.x < Max().x && point.y < Max().y;
}

Quat LerpUnclamped(const Quat& from, const Quat& to, float t) {
    // A quaternion and its negative are the same rotation; the sign with the nonnegative dot
    // product gives the shorter way.
    const Quat nearer = glm::dot(from, to) < 0.0f ? -to : to;
    return glm::normalize(from * (1.0f - t) + nearer * t);
}

Quat Slerp(const Quat& from, const Quat& to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float InverseLerp(float from, float to, float value) {
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

bool Approximately(float a, float b) {
    const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
    // The tolerance scales with the larger value. Its tiny floor lets two zeros compare as equal,
    // since the comparison is strict.
    return std::abs(a - b) < std::max(tolerance, 8.0f * std::numeric_limits<float>::denorm_min());
}

float MoveTowards(float from, float to, float maxStep) {
    return from > to ? std::max(from - maxStep, to) : std::min(from + maxStep, to);
}

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // Converting a double outside the range of int is undefined, so it is clamped first. Clamping
    // would let NaN through, hence the separate test.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}

int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

int RoundToInt(double value) {
    return TruncateToInt(std::nearbyint(value));
}

Vec3 Normalized(const Vec3& vector) {
    const float length = Length(vector);
    return length > ShortestLength ? vector / length : Zero;
}

Vec3 MoveTowards(const Vec3& from, const Vec3& to, float maxStep) {
    const float distance = Distance(from, to);
    return distance <= maxStep || distance == 0.0f ? to : from + (to - from) / distance * maxStep;
}

float Angle(const Vec3& a, const Vec3& b) {
    const float lengths = std::sqrt(SqrLength(a) * SqrLength(b));
    // Rounding can push the cosine just past 1, where acos gives NaN.
    return lengths < 1e-15f ? 0.0f : std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)) * RadiansToDegrees;
}

float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis) {
    // Positive when the cross product points along `axis`: from Forward to Right about Up is +90.
    return glm::dot(axis, glm::cross(from, to)) < 0.0f ? -Angle(from, to) : Angle(from, to);
}

Quat Euler(float x, float y, float z) {
    return AngleAxis(y, Up) * AngleAxis(x, Right) * AngleAxis(z, Forward);
}

Quat Euler(const Vec3& degrees) {
    return Euler(degrees.x, degrees.y, degrees.z);
}

Vec3 EulerAngles(const Quat& rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // m[2] is where the rotation takes Forward; its horizontal length is the cosine of the pitch.
    const float cosPitch = std::hypot(m[2].x, m[2].z);
    const float pitch = WrapDegrees(std::atan2(-m[2].y, cosPitch));
    if (cosPitch < 1e-4f) return {pitch, WrapDegrees(std::atan2(-m[0].z, m[0].x)), 0.0f}; // Yaw and roll coincide.
    return {pitch, WrapDegrees(std::atan2(m[2].x, m[2].z)), WrapDegrees(std::atan2(m[0].y, m[1].y))};
}

Quat AngleAxis(float degrees, const Vec3& axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Zero ? NoRotation : glm::angleAxis(degrees * DegreesToRadians, unit);
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 z = Normalized(forward);
    if (z == Zero) return NoRotation;
    const Vec3 x = Normalized(glm::cross(up, z));
    // With `forward` along `up` there is no sideways axis, so the shortest turn is used and `up`
    // has no say.
    if (x == Zero) return FromToRotation(Forward, z);
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quat FromToRotation(const Vec3& from, const Vec3& to) {
    const Vec3 a = Normalized(from);
    const Vec3 b = Normalized(to);
    const float cosine = glm::dot(a, b);
    // For opposite directions both parts of the quaternion below shrink to nothing, so it makes a
    // half turn about some perpendicular axis.
    if (cosine < -0.999999f) return AngleAxis(180.0f, AnyPerpendicular(a));
    // Normalising halves the angle: at 90 degrees both parts have length 1 and become the cosine
    // and sine of 45. A zero input leaves (1, 0, 0, 0), no rotation.
    return glm::normalize(Quat(1.0f + cosine, glm::cross(a, b)));
}

// Scales first, then rotates, then moves.
Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0.0f), Vec4(axes[1] * scale.y, 0.0f), Vec4(axes[2] * scale.z, 0.0f),
            Vec4(position, 1.0f)};
}

} // namespace Engine
