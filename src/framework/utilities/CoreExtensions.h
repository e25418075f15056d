#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/utilities/Duo.h"

namespace Engine {
class Graphic;
}

/// Small operations on transforms, vectors and colours. Those on values give a new value.
namespace Orvelle {
inline namespace CoreExtensions {

Engine::Transform& ResetLocal(Engine::Transform& transform);
Engine::Transform& ResetGlobal(Engine::Transform& transform);
void FlipX(Engine::Transform& transform, bool flip);
void FlipY(Engine::Transform& transform, bool flip);
void SetPositionX(Engine::Transform& transform, float value);
void SetPositionY(Engine::Transform& transform, float value);
void SetPositionZ(Engine::Transform& transform, float value);
Engine::Transform* TryGetChild(const Engine::Transform& transform, int index);

template <class T>
T& GetOrSetComponent(Engine::SceneObject& object) {
    T* present = object.GetComponent<T>();
    return present ? *present : object.AddComponent<T>();
}

// For vectors of two and of three.
// clang-format off
template <class V> V SetX(V vector, float value) { vector.x = value; return vector; }
template <class V> V SetY(V vector, float value) { vector.y = value; return vector; }
template <class V> V SetZ(V vector, float value) { vector.z = value; return vector; }
template <class V> V SetAll(V /*vector*/, float value) { return V(value); }
template <class V> V AddToX(V vector, float value) { return SetX(vector, vector.x + value); }
template <class V> V AddToY(V vector, float value) { return SetY(vector, vector.y + value); }
template <class V> V AddToZ(V vector, float value) { return SetZ(vector, vector.z + value); }
template <class V> V AddFloat(V vector, float value) { return vector + value; }
template <class V> V MultX(V vector, float value) { return SetX(vector, vector.x * value); }
template <class V> V MultY(V vector, float value) { return SetY(vector, vector.y * value); }
template <class V> V MultZ(V vector, float value) { return SetZ(vector, vector.z * value); }

inline Engine::Vec2 xy(Engine::Vec3 vector) { return {vector.x, vector.y}; }
inline Engine::Vec2 xz(Engine::Vec3 vector) { return {vector.x, vector.z}; }
inline Engine::Vec3 xyz(Engine::Vec4 vector) { return vector; }
inline Engine::Vec2 ToVector2(float value) { return Engine::Vec2(value); }
inline Engine::Vec3 ToVector3(float value) { return Engine::Vec3(value); }
inline Engine::Vec3 ToVector3(Engine::Vec2 vector, float z) { return {vector, z}; }

inline Engine::Color SetAlpha(Engine::Color color, float alpha) { return {xyz(color), alpha}; }
inline Engine::Color SetAlpha(Engine::Color color, int of255) { return {xyz(color), static_cast<float>(of255) / 255.0f}; }
inline Engine::Color SetAlpha(Engine::Color color, std::uint8_t unscaled) { return {xyz(color), unscaled}; }
// clang-format on

Engine::Graphic& SetAlpha(Engine::Graphic& graphic, float alpha);
std::string ToHex(Engine::Color color); ///< "#RRGGBB".

/// The point `z` metres in front of the main camera that shows at that pixel.
Engine::Vec3 ToWorldPosition(Engine::Vec2 screenPoint, float z);

// On the level, at a whole number of degrees.
Engine::Vec3 GetRandomPositionAroundObject(Engine::Vec3 position, float minRadius, float maxRadius);
Engine::Vec3 GetRandomPositionAroundObject(Engine::Vec3 position, float radius);
/// In the box, grown by `offset` on each side and turned about its centre.
Engine::Vec3 GetRandomPosition(const Engine::Bounds& box, Engine::Quat rotation = Engine::NoRotation,
                               float offset = 0.0f);

/// -1 when `value` times a draw reaches a half, else 1.
int SetRandomSign(double value);

namespace ExtendedRandom {

bool TrueFalse();
int Range(DuoInt range); ///< The second end is excluded.
float Range(DuoFloat range);

} // namespace ExtendedRandom
} // namespace CoreExtensions
} // namespace Orvelle
