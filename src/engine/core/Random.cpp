/*
 * Produces pseudo-random numbers and points. The draws of RandomSource build on Next, which
 * advances a 64-bit state, so the order of calls decides the results. The functions in Random
 * forward to one shared source in per-run state, which Use replaces.
 */
#include "engine/core/Random.h"

#include "engine/core/PerRun.h"

#include <cmath>

namespace Engine {

// SplitMix64: any seed is a good one.
std::uint32_t RandomSource::Next() {
    std::uint64_t bits = state += 0x9E3779B97F4A7C15ULL;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9ULL;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EBULL;
    return static_cast<std::uint32_t>((bits ^ (bits >> 31)) >> 32);
}

float RandomSource::Value() {
    // 24 bits fit a float exactly, and dividing by the largest of them makes both 0 and 1
    // possible.
    return static_cast<float>(Next() >> 8) / static_cast<float>(0xFFFFFF);
}

int RandomSource::Range(int min, int max) {
    if (max <= min) return min;
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    // Scales 32 random bits to the count, so `max` is never returned: for 0 to 6, a draw of
    // 0x80000000 gives 3. The 64-bit types keep the widest range from overflowing.
    return static_cast<int>(min + static_cast<std::int64_t>((Next() * count) >> 32));
}

float RandomSource::Range(float min, float max) {
    return std::lerp(min, max, RandomSource::Value());
}

Vec2 RandomSource::InsideUnitCircle() {
    const float angle = Range(0.0f, 2.0f * Pi);
    // Area grows with the square of the radius; without the root, points would crowd the centre.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 RandomSource::OnUnitSphere() {
    // Bands of equal height on a sphere have equal area, so an even height spreads the points
    // evenly.
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2.0f * Pi);
    const float radius = std::sqrt(1.0f - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Vec3 RandomSource::InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    // The cube root does for volume what the square root does for the circle.
    return direction * std::cbrt(Value());
}

namespace Random {
namespace {

struct State {
    std::unique_ptr<RandomSource> source = std::make_unique<RandomSource>();
};

RandomSource& Source() {
    return *PerRun<State>().source;
}

} // namespace

void Use(std::unique_ptr<RandomSource> source) {
    PerRun<State>().source = std::move(source);
}

float Value() {
    return Source().Value();
}

int Range(int min, int max) {
    return Source().Range(min, max);
}

float Range(float min, float max) {
    return Source().Range(min, max);
}

Vec2 InsideUnitCircle() {
    return Source().InsideUnitCircle();
}

Vec3 OnUnitSphere() {
    return Source().OnUnitSphere();
}

Vec3 InsideUnitSphere() {
    return Source().InsideUnitSphere();
}

} // namespace Random
} // namespace Engine
