#pragma once

#include "engine/core/Math.h"

#include <stdexcept>
#include <string>

namespace Engine {
class Value;
}

/// Pairs of values that tuning uses as ranges. Each is authored as [first, second]; a pair of equal numbers also as
/// one.
namespace Orvelle {

/// What the pairs of numbers and of vectors share. `Self` is the pair's own type.
template <class Self, class T>
struct Duo {
    Duo() = default;
    Duo(T first, T second) : firstValue(first), secondValue(second) {}
    Duo(T value) : Duo(value, value) {}

    static Self One() { return Self(T(1)); }
    static Self Zero() { return Self(T(0)); }

    T Clamp(T value) const { return glm::min(glm::max(value, firstValue), secondValue); }

    friend Self operator*(const Self& a, const Self& b) {
        return {a.firstValue * b.firstValue, a.secondValue * b.secondValue};
    }
    friend Self operator/(const Self& a, const Self& b) {
        return {a.firstValue / Divisor(b.firstValue), a.secondValue / Divisor(b.secondValue)};
    }
    bool operator==(const Duo&) const = default;

    T firstValue{};
    T secondValue{};

protected:
    template <class U>
    static U Divisor(U value) {
        if (glm::any(glm::equal(glm::dvec3(value), glm::dvec3(0.0)))) throw std::domain_error("Division by zero.");
        return value;
    }
};

struct DuoFloat : Duo<DuoFloat, float> {
    using Duo::Duo;
    DuoFloat(Engine::Vec2 pair) : Duo(pair.x, pair.y) {}

    static DuoFloat ZeroOne() { return {0.0f, 1.0f}; }
    static DuoFloat OneZero() { return {1.0f, 0.0f}; }
    static DuoFloat MinusOneOne() { return {-1.0f, 1.0f}; }
    static DuoFloat XZ(Engine::Vec3 vector) { return {vector.x, vector.z}; }
    static float Remap(float value, DuoFloat inMinMax, DuoFloat outMinMax);
    static DuoFloat Remap(DuoFloat value, DuoFloat inMinMax, DuoFloat outMinMax);

    float Random() const;
    float Lerp(float t) const { return Engine::Lerp(firstValue, secondValue, t); }
    float Min() const { return glm::min(firstValue, secondValue); }
    float Max() const { return glm::max(firstValue, secondValue); }
    float operator[](int index) const { return index == 0 ? firstValue : secondValue; }
    DuoFloat operator-() const { return {-firstValue, -secondValue}; }
    std::string ToString() const;

    float x() const { return firstValue; }
    float y() const { return secondValue; }
    Engine::Vec2 xy() const { return {x(), y()}; }
    Engine::Vec2 yx() const { return {y(), x()}; }
    Engine::Vec3 x0y() const { return {x(), 0.0f, y()}; }
    Engine::Vec3 y0x() const { return {y(), 0.0f, x()}; }

    // Each r is a draw of its own.
    float r() const { return Random(); }
    Engine::Vec2 rr() const { return {r(), r()}; }
    Engine::Vec3 rrr() const { return {r(), r(), r()}; }
    Engine::Vec3 r0r() const { return {r(), 0.0f, r()}; }
};

struct DuoInt : Duo<DuoInt, int> {
    using Duo::Duo;
    DuoInt(Engine::IVec2 pair) : Duo(pair.x, pair.y) {}
    DuoInt(Engine::IVec3 pair) : Duo(pair.x, pair.y) {}
    explicit operator Engine::IVec2() const { return {firstValue, secondValue}; }
    explicit operator Engine::IVec3() const { return {firstValue, secondValue, 0}; }

    int Random() const; ///< Both ends included.
    int Lerp(float t) const { return Clamp(Engine::RoundToInt(ToDuoFloat().Lerp(t))); }
    DuoFloat ToDuoFloat() const { return {static_cast<float>(firstValue), static_cast<float>(secondValue)}; }
    std::string ToString() const;

    // Both truncate toward zero.
    DuoInt operator*(float factor) const;
    DuoInt operator/(float divisor) const;
};

struct DuoDouble : Duo<DuoDouble, double> {
    using Duo::Duo;

    double Random() const; ///< From a source that only these pairs share; the second end is excluded.
    std::string ToString() const;
};

struct DuoVector3 : Duo<DuoVector3, Engine::Vec3> {
    using Duo::Duo;

    Engine::Vec3 Random() const;
    std::string ToString() const;
};

struct DuoColor {
    using Color32 = glm::vec<4, std::uint8_t>;

    Color32 RandomBetween() const;

    Color32 firstValue{0};
    Color32 secondValue{0};
};

void Read(const Engine::Value& value, DuoInt& field);
void Read(const Engine::Value& value, DuoFloat& field);
void Read(const Engine::Value& value, DuoVector3& field);

} // namespace Orvelle
