#include "framework/utilities/CoreExtensions.h"

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "framework/utilities/Collections.h"

#include <fmt/core.h>

namespace Orvelle {
inline namespace CoreExtensions {

using Engine::Transform;
using Engine::Vec3;
namespace Random = Engine::Random;

Transform& ResetLocal(Transform& transform) {
    transform.SetLocalPose(Engine::Zero, Engine::NoRotation, Engine::One);
    return transform;
}

Transform& ResetGlobal(Transform& transform) {
    transform.SetPositionAndRotation(Engine::Zero, Engine::NoRotation);
    transform.SetLocalScale(Engine::One);
    return transform;
}

void FlipX(Transform& transform, bool flip) {
    transform.SetLocalScale(SetX(transform.LocalScale(), std::copysign(transform.LocalScale().x, flip ? -1.0f : 1.0f)));
}

void FlipY(Transform& transform, bool flip) {
    transform.SetLocalScale(SetY(transform.LocalScale(), std::copysign(transform.LocalScale().y, flip ? -1.0f : 1.0f)));
}

void SetPositionX(Transform& transform, float value) {
    transform.SetPosition(SetX(transform.Position(), value));
}

void SetPositionY(Transform& transform, float value) {
    transform.SetPosition(SetY(transform.Position(), value));
}

void SetPositionZ(Transform& transform, float value) {
    transform.SetPosition(SetZ(transform.Position(), value));
}

Transform* TryGetChild(const Transform& transform, int index) {
    return IsInRange(transform.Children(), index) ? transform.Children()[index] : nullptr;
}

Engine::Graphic& SetAlpha(Engine::Graphic& graphic, float alpha) {
    graphic.SetAlpha(alpha);
    return graphic;
}

std::string ToHex(Engine::Color color) {
    const Engine::IVec3 bytes = glm::clamp(xyz(color), 0.0f, 1.0f) * 255.0f;
    return fmt::format("#{0:02X}{1:02X}{2:02X}", bytes.r, bytes.g, bytes.b);
}

Vec3 ToWorldPosition(Engine::Vec2 screenPoint, float z) {
    return Engine::Camera::Main()->ScreenToWorldPoint({screenPoint, z});
}

Vec3 GetRandomPositionAroundObject(Vec3 position, float minRadius, float maxRadius) {
    return GetRandomPositionAroundObject(position, Random::Range(minRadius, maxRadius));
}

Vec3 GetRandomPositionAroundObject(Vec3 position, float radius) {
    const float angle = static_cast<float>(Random::Range(0, 360)) * Engine::DegreesToRadians;
    return position + Vec3(std::cos(angle), 0.0f, std::sin(angle)) * radius;
}

Vec3 GetRandomPosition(const Engine::Bounds& box, Engine::Quat rotation, float offset) {
    return box.center + rotation * DuoVector3(-box.extents - offset, box.extents + offset).Random();
}

int SetRandomSign(double value) {
    return value * Random::Value() >= 0.5 ? -1 : 1;
}

bool ExtendedRandom::TrueFalse() {
    return Random::Range(0, 2) == 0;
}

int ExtendedRandom::Range(DuoInt range) {
    return Random::Range(range.firstValue, range.secondValue);
}

float ExtendedRandom::Range(DuoFloat range) {
    return range.Random();
}

} // namespace CoreExtensions
} // namespace Orvelle
