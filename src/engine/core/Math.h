#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// Metres and degrees; x right, y up, z forward. Euler angles apply z, then x, then y.
namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using IVec3 = glm::ivec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;
using Color = glm::vec4; ///< sRGB and straight alpha, 0 to 1.

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float DegreesToRadians = Pi / 180.0f;
inline constexpr float RadiansToDegrees = 57.29578f;

inline constexpr Vec3 Zero{0.0f, 0.0f, 0.0f};
inline constexpr Vec3 One{1.0f, 1.0f, 1.0f};
inline constexpr Vec3 Right{1.0f, 0.0f, 0.0f};
inline constexpr Vec3 Up{0.0f, 1.0f, 0.0f};
inline constexpr Vec3 Forward{0.0f, 0.0f, 1.0f};
inline constexpr Quat NoRotation{1.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Color White{1.0f, 1.0f, 1.0f, 1.0f};

/// An upright rectangle; `position` is its bottom left corner.
struct Rect {
    Vec2 position{0.0f};
    Vec2 size{0.0f};

    Vec2 Max() const { return position + size; }
    Vec2 Center() const { return position + size * 0.5f; }
    bool Contains(Vec2 point) const;
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box.
struct Bounds {
    Vec3 center{0.0f};
    Vec3 extents{0.0f}; ///< Half the size.

    Vec3 Min() const { return center - extents; }
    Vec3 Max() const { return center + extents; }
};

constexpr float Clamp01(float value) {
    return value > 0.0f ? (value < 1.0f ? value : 1.0f) : 0.0f;
}

template <class T>
T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// Blends the components the shorter way round, then normalises.
Quat LerpUnclamped(const Quat& from, const Quat& to, float t);

template <class T>
T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

Quat Slerp(const Quat& from, const Quat& to, float t);

/// Where `value` lies between the two, 0 to 1; 0 when they are equal.
float InverseLerp(float from, float to, float value);
bool Approximately(float a, float b);
float MoveTowards(float from, float to, float maxStep);

// Conversions to int saturate, and give 0 for NaN.
int TruncateToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);
int RoundToInt(double value); ///< Halves go to the even neighbour.

inline float SqrLength(const Vec3& vector) {
    return glm::dot(vector, vector);
}

inline float Length(const Vec3& vector) {
    return glm::length(vector);
}

inline float Distance(const Vec3& a, const Vec3& b) {
    return glm::distance(a, b);
}

/// The vector without its height.
constexpr Vec3 Flat(const Vec3& vector) {
    return {vector.x, 0.0f, vector.z};
}

Vec3 Normalized(const Vec3& vector); ///< Zero when the length is at most 1e-5.
Vec3 MoveTowards(const Vec3& from, const Vec3& to, float maxStep);
float Angle(const Vec3& a, const Vec3& b); ///< Degrees; 0 when either has no length.
float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis);

Quat Euler(float x, float y, float z);
Quat Euler(const Vec3& degrees);
Vec3 EulerAngles(const Quat& rotation); ///< Each from 0 up to 360.
Quat AngleAxis(float degrees, const Vec3& axis);
Quat LookRotation(const Vec3& forward, const Vec3& up = Up); ///< No rotation for a zero direction.
Quat FromToRotation(const Vec3& from, const Vec3& to);
Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale);

} // namespace Engine
