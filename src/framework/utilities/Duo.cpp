#include "framework/utilities/Duo.h"

#include "engine/content/Fields.h"
#include "engine/core/Random.h"

#include <fmt/core.h>

#include <limits>

namespace Orvelle {
namespace {

struct DoubleSource : Engine::RandomSource {};

DuoInt Truncated(DuoFloat pair) {
    return {Engine::TruncateToInt(pair.firstValue), Engine::TruncateToInt(pair.secondValue)};
}

std::string PairText(double first, double second) {
    return fmt::format("({:.1f}, {:.1f})", first, second);
}

std::string VectorText(Engine::Vec3 vector) {
    return fmt::format("({:.1f}, {:.1f}, {:.1f})", vector.x, vector.y, vector.z);
}

template <class Pair>
void ReadPair(const Engine::Value& value, Pair& field) {
    if (!value.IsNumber() && value.Length() != 2) value.FailExpecting("two values");
    Read(value.IsNumber() ? value : value.Item(0), field.firstValue);
    Read(value.IsNumber() ? value : value.Item(1), field.secondValue);
}

} // namespace

float DuoFloat::Remap(float value, DuoFloat inMinMax, DuoFloat outMinMax) {
    return outMinMax.x() + (value - inMinMax.x()) * (outMinMax.y() - outMinMax.x()) / (inMinMax.y() - inMinMax.x());
}

DuoFloat DuoFloat::Remap(DuoFloat value, DuoFloat inMinMax, DuoFloat outMinMax) {
    return {Remap(value.firstValue, inMinMax, outMinMax), Remap(value.secondValue, inMinMax, outMinMax)};
}

float DuoFloat::Random() const {
    return Engine::Random::Range(firstValue, secondValue);
}

std::string DuoFloat::ToString() const {
    return PairText(firstValue, secondValue);
}

int DuoInt::Random() const {
    return Engine::Random::Range(firstValue, Engine::TruncateToInt(secondValue + 1.0));
}

std::string DuoInt::ToString() const {
    return fmt::format("({}, {})", firstValue, secondValue);
}

DuoInt DuoInt::operator*(float factor) const {
    return Truncated(ToDuoFloat() * factor);
}

DuoInt DuoInt::operator/(float divisor) const {
    return Truncated(ToDuoFloat() / divisor);
}

double DuoDouble::Random() const {
    constexpr int Steps = std::numeric_limits<int>::max();
    return firstValue + Engine::PerRun<DoubleSource>().Range(0, Steps) / double{Steps} * (secondValue - firstValue);
}

std::string DuoDouble::ToString() const {
    return PairText(firstValue, secondValue);
}

Engine::Vec3 DuoVector3::Random() const {
    using Engine::Random::Range;
    return {Range(firstValue.x, secondValue.x), Range(firstValue.y, secondValue.y), Range(firstValue.z, secondValue.z)};
}

std::string DuoVector3::ToString() const {
    return fmt::format("[{}, {}]", VectorText(firstValue), VectorText(secondValue));
}

DuoColor::Color32 DuoColor::RandomBetween() const {
    return Engine::Lerp(Engine::Vec4(firstValue), Engine::Vec4(secondValue), Engine::Random::Value());
}

void Read(const Engine::Value& value, DuoInt& field) {
    ReadPair(value, field);
}

void Read(const Engine::Value& value, DuoFloat& field) {
    ReadPair(value, field);
}

void Read(const Engine::Value& value, DuoVector3& field) {
    ReadPair(value, field);
}

} // namespace Orvelle
