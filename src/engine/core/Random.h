#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <memory>

namespace Engine {

/// A repeatable stream of draws. Looks keep a source of their own, so that they never disturb the game's.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 0) : state(seed) {}
    virtual ~RandomSource() = default;

    virtual float Value();                     ///< In [0, 1].
    virtual int Range(int min, int max);       ///< In [min, max); min when there is nothing between.
    virtual float Range(float min, float max); ///< In [min, max].

    Vec2 InsideUnitCircle();
    Vec3 OnUnitSphere();
    Vec3 InsideUnitSphere();

private:
    std::uint32_t Next();

    std::uint64_t state;
};

/// The game's one source of draws.
namespace Random {

void Use(std::unique_ptr<RandomSource> source);

float Value();
int Range(int min, int max);
float Range(float min, float max);
Vec2 InsideUnitCircle();
Vec3 OnUnitSphere();
Vec3 InsideUnitSphere();

} // namespace Random
} // namespace Engine
