/*
 * Maps progress to eased progress for the built-in curves. Each formula becomes a stateless type
 * through EasingFunction, one constant instance of each is placed in a table, and GetFunction
 * indexes that table by the enum value. The order of the table must therefore match the order of
 * Type. The bounce curves are ordinary functions, since the header also offers them directly.
 */
#include "framework/tween/Ease.h"

#include <array>
#include <cmath>

namespace Orvelle::Ease {
namespace {

constexpr float PI = 3.1415927f;
constexpr float HALF_PI = 1.5707964f;
// Thirteen quarter turns end on a sine of 1, which is what brings ElasticIn to 1 at p = 1.
constexpr float ElasticSweep = 13.0f * HALF_PI;

// Multiplies Exponent - 1 times, so Power<3>(2) goes 2, 4, 8. Odd powers keep the sign of the
// base, and the Out curves that pass p - 1 depend on that.
template <int Exponent>
constexpr float Power(float base) {
    float product = base;
    for (int factor = 1; factor < Exponent; ++factor) product *= base;
    return product;
}

// Pulls back before it advances: at 0.5 it gives 0.125 - 0.5 = -0.375. Callers must accept values
// outside 0 to 1.
float Back(float f) {
    return Power<3>(f) - f * std::sin(f * PI);
}

float ExpoInOut(float p) {
    // The exponential does not quite reach its ends: without this line, p = 0 would give about
    // 0.0005 instead of 0. The exact comparison is enough because just the two end values need it.
    if (p == 0.0f || p == 1.0f) return p;
    return p < 0.5f ? 0.5f * std::exp2(20 * p - 10) : -0.5f * std::exp2(-20 * p + 10) + 1;
}

float ElasticInOut(float p) {
    if (p < 0.5f) return 0.5f * std::sin(ElasticSweep * (2 * p)) * std::exp2(10 * (2 * p - 1));
    // Both halves give 0.5 at p = 0.5: the sine here is -1 there, so the result is 0.5 * (-1 + 2).
    return 0.5f * (std::sin(-ElasticSweep * (2 * p)) * std::exp2(-10 * (2 * p - 1)) + 2);
}

// The roots are real for p from -0.5 to 1.5; beyond that the result is NaN.
float CircInOut(float p) {
    return p < 0.5f ? 0.5f * (1 - std::sqrt(1 - 4 * p * p)) : 0.5f * (std::sqrt(-(2 * p - 3) * (2 * p - 1)) + 1);
}

/// A built-in curve. Each is named after its type with this as the suffix.
template <auto Formula>
class EasingFunction final : public IEasingFunction {
public:
    // The formula is a template argument, so the virtual call is the one indirection and the
    // object holds no data of its own.
    float Interpolate(float p) const override { return Formula(p); }
};

// clang-format off
using LinearEasingFunction       = EasingFunction<[](float p) { return p; }>;
using QuadInEasingFunction       = EasingFunction<Power<2>>;
using QuadOutEasingFunction      = EasingFunction<[](float p) { return -p * (p - 2); }>;
using QuadOutInEasingFunction    = EasingFunction<[](float p) { return p < 0.5f ? 2 * p * p : -2 * p * p + 4 * p - 1; }>;
using CubicInEasingFunction      = EasingFunction<Power<3>>;
using CubicOutEasingFunction     = EasingFunction<[](float p) { return Power<3>(p - 1) + 1; }>;
using CubicInOutEasingFunction   = EasingFunction<[](float p) { return p < 0.5f ? 4 * Power<3>(p) : 0.5f * Power<3>(2 * p - 2) + 1; }>;
using QuartInEasingFunction      = EasingFunction<Power<4>>;
using QuartOutEasingFunction     = EasingFunction<[](float p) { return Power<3>(p - 1) * (1 - p) + 1; }>;
using QuartInOutEasingFunction   = EasingFunction<[](float p) { return p < 0.5f ? 8 * Power<4>(p) : -8 * Power<4>(p - 1) + 1; }>;
using QuintInEasingFunction      = EasingFunction<Power<5>>;
using QuintOutEasingFunction     = EasingFunction<[](float p) { return Power<5>(p - 1) + 1; }>;
using QuintInOutEasingFunction   = EasingFunction<[](float p) { return p < 0.5f ? 16 * Power<5>(p) : 0.5f * Power<5>(2 * p - 2) + 1; }>;
using SineInEasingFunction       = EasingFunction<[](float p) { return std::sin((p - 1) * HALF_PI) + 1; }>;
using SineOutEasingFunction      = EasingFunction<[](float p) { return std::sin(p * HALF_PI); }>;
using SineInOutEasingFunction    = EasingFunction<[](float p) { return 0.5f * (1 - std::cos(p * PI)); }>;
using CircInEasingFunction       = EasingFunction<[](float p) { return 1 - std::sqrt(1 - p * p); }>;
using CircOutEasingFunction      = EasingFunction<[](float p) { return std::sqrt((2 - p) * p); }>;
using CircInOutEasingFunction    = EasingFunction<CircInOut>;
using ExpoInEasingFunction       = EasingFunction<[](float p) { return p == 0 ? p : std::exp2(10 * (p - 1)); }>;
using ExpoOutEasingFunction      = EasingFunction<[](float p) { return p == 1 ? p : 1 - std::exp2(-10 * p); }>;
using ExpoInOutEasingFunction    = EasingFunction<ExpoInOut>;
using ElasticInEasingFunction    = EasingFunction<[](float p) { return std::sin(ElasticSweep * p) * std::exp2(10 * (p - 1)); }>;
using ElasticOutEasingFunction   = EasingFunction<[](float p) { return std::sin(-ElasticSweep * (p + 1)) * std::exp2(-10 * p) + 1; }>;
using ElastinInOutEasingFunction = EasingFunction<ElasticInOut>;
using BackInEasingFunction       = EasingFunction<Back>;
using BackOutEasingFunction      = EasingFunction<[](float p) { return 1 - Back(1 - p); }>;
using BackInOutEasingFunction    = EasingFunction<[](float p) { return p < 0.5f ? 0.5f * Back(2 * p) : 0.5f * (1 - Back(1 - (2 * p - 1))) + 0.5f; }>;
using BounceInEasingFunction     = EasingFunction<BounceEaseIn>;
using BounceOutEasingFunction    = EasingFunction<BounceEaseOut>;
using BounceInOutEasingFunction  = EasingFunction<BounceEaseInOut>;
// clang-format on

template <class Function>
constinit const Function sharedInstance;

// Takes addresses of constant-initialised objects, so the table is complete before any dynamic
// initialisation runs and can be used from a static constructor.
template <class... Functions>
constexpr std::array<const IEasingFunction*, sizeof...(Functions)> TableOf() {
    return {&sharedInstance<Functions>...};
}

/// In the order of `Type`.
constexpr auto easingFunctions =
    TableOf<LinearEasingFunction, QuadInEasingFunction, QuadOutEasingFunction, QuadOutInEasingFunction,
            CubicInEasingFunction, CubicOutEasingFunction, CubicInOutEasingFunction, QuartInEasingFunction,
            QuartOutEasingFunction, QuartInOutEasingFunction, QuintInEasingFunction, QuintOutEasingFunction,
            QuintInOutEasingFunction, SineInEasingFunction, SineOutEasingFunction, SineInOutEasingFunction,
            CircInEasingFunction, CircOutEasingFunction, CircInOutEasingFunction, ExpoInEasingFunction,
            ExpoOutEasingFunction, ExpoInOutEasingFunction, ElasticInEasingFunction, ElasticOutEasingFunction,
            ElastinInOutEasingFunction, BackInEasingFunction, BackOutEasingFunction, BackInOutEasingFunction,
            BounceInEasingFunction, BounceOutEasingFunction, BounceInOutEasingFunction>();

} // namespace

float Interpolate(float p, Type ease) {
    return GetFunction(ease).Interpolate(p);
}

const IEasingFunction& GetFunction(Type ease) {
    // A value of Type without a table entry makes at() throw std::out_of_range. The returned
    // reference stays valid for the whole program, so a tween may keep it.
    return *easingFunctions.at(static_cast<std::size_t>(ease));
}

float BounceEaseIn(float p) {
    // Turns the Out curve around in both directions: p = 0.5 gives 1 - 0.71875 = 0.28125.
    return 1 - BounceEaseOut(1 - p);
}

float BounceEaseOut(float p) {
    // Four parabolas that meet at 1, each joint being a landing. The first gives 121 / 16 * 16 /
    // 121 = 1 at p = 4/11; the second dips to 0.7 at 6/11 and is back at 1 at 8/11. Changing one
    // coefficient breaks the joint with its neighbour.
    if (p < 4 / 11.0f) return 121 * p * p / 16;
    if (p < 8 / 11.0f) return 363 / 40.0f * p * p - 99 / 10.0f * p + 17 / 5.0f;
    if (p < 9 / 10.0f) return 12.066482f * p * p - 19.635458f * p + 8.898061f;
    return 54 / 5.0f * p * p - 513 / 25.0f * p + 268 / 25.0f;
}

float BounceEaseInOut(float p) {
    // Each half runs a whole curve at double speed and half height, the second raised by 0.5 so
    // that they meet there.
    return p < 0.5f ? 0.5f * BounceEaseIn(2 * p) : 0.5f * BounceEaseOut(2 * p - 1) + 0.5f;
}

} // namespace Orvelle::Ease
