/*
 * Formats times for display, rounds a growth curve and computes a rotation and a scattered point.
 * Both kinds of time string go through one private formatter and differ only in the patterns they
 * hand it. The float overloads cut off the fraction and pass whole seconds on.
 */
#include "framework/utilities/UtilityExtensions.h"

#include "engine/core/Random.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"

#include <fmt/core.h>

namespace Orvelle {
inline namespace UtilityExtensions {
namespace {

using TwoNumbers = fmt::format_string<long long, long long>;

// The sign is dropped, and so is any fraction of a second. 3599 s still gives 59 and 59, while
// 7500 s gives 2 hours and 5 minutes.
std::string Format(Engine::TimeSpan span, TwoNumbers minutesAndSeconds, TwoNumbers hoursAndMinutes) {
    const long long seconds = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::abs(span)).count();
    if (seconds < 3600) return fmt::format(minutesAndSeconds, seconds / 60, seconds % 60);
    return fmt::format(hoursAndMinutes, seconds / 3600, seconds / 60 % 60);
}

} // namespace

void UpdateCountdownText(Engine::Text* text, float currentTime) {
    if (!text) return;
    text->SetText(fmt::format("{:02}:{:02}", Engine::FloorToInt(currentTime / 60.0f),
                              Engine::FloorToInt(std::fmod(currentTime, 60.0f))));
}

std::string TimeFormat(Engine::TimeSpan span) {
    return Format(span, "{:02}m {:02}s", "{}h {:02}m");
}

std::string TimeFormat(float seconds) {
    return TimeFormat(std::chrono::seconds(Engine::TruncateToInt(seconds)));
}

std::string SimpleTimeFormat(Engine::TimeSpan span) {
    return Format(span, "{:02}:{:02}", "{}:{:02}");
}

std::string SimpleTimeFormat(float seconds) {
    return SimpleTimeFormat(std::chrono::seconds(Engine::TruncateToInt(seconds)));
}

// Level 0 gives the rounded base; 100 with a growth of 1.5 gives 225 at level 2.
int CalculateExponentialValue(float baseValue, float growthFactor, int level) {
    return Engine::RoundToInt(baseValue * std::pow(growthFactor, static_cast<float>(level)));
}

void ManualLookRotation(Engine::Transform& rotator, Engine::Vec3 targetPosition, Engine::Vec3 myPosition) {
    rotator.SetLocalRotation(LookRotation(targetPosition - myPosition));
}

// Angle and distance are drawn separately and evenly, so the points crowd towards the target. The
// height stays the target's.
Engine::Vec3 GetRandomBulletSpread(Engine::Vec3 targetPoint, float maxSpreadAngle) {
    const float angle = Engine::Random::Range(0.0f, 360.0f) * Engine::DegreesToRadians;
    return targetPoint +
           Engine::Vec3(std::cos(angle), 0.0f, std::sin(angle)) * Engine::Random::Range(0.0f, maxSpreadAngle);
}

} // namespace UtilityExtensions
} // namespace Orvelle
