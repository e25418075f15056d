#pragma once

#include "engine/core/Math.h"
#include "engine/platform/Calendar.h"

#include <string>

namespace Engine {
class Text;
class Transform;
} // namespace Engine

namespace Orvelle {
inline namespace UtilityExtensions {

/// "02:05", in whole minutes and seconds. Without a text, nothing happens.
void UpdateCountdownText(Engine::Text* text, float currentTime);

/// "05m 07s", and from one hour on "2h 05m".
std::string TimeFormat(Engine::TimeSpan span);
std::string TimeFormat(float seconds);
/// "05:07", and from one hour on "2:05".
std::string SimpleTimeFormat(Engine::TimeSpan span);
std::string SimpleTimeFormat(float seconds);

int CalculateExponentialValue(float baseValue, float growthFactor, int level);

void ManualLookRotation(Engine::Transform& rotator, Engine::Vec3 targetPosition, Engine::Vec3 myPosition);
using Engine::LookRotation;

/// A point on the level, up to `maxSpreadAngle` metres from the target.
Engine::Vec3 GetRandomBulletSpread(Engine::Vec3 targetPoint, float maxSpreadAngle);

template <class E>
constexpr int ToInt(E value) {
    return static_cast<int>(value);
}

} // namespace UtilityExtensions
} // namespace Orvelle
