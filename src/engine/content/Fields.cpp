/*
 * Turns JSON values into the fields of records and reports what does not fit at the value
 * concerned. A Fields object wraps one record and marks each member that is taken, so
 * RejectUnknown must come after the last Take. Required lists that were left out are collected,
 * then either checked at once or handed to a caller that has more files to apply. The Read
 * overloads convert single values and build on one another.
 */
#include "engine/content/Fields.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <utility>

namespace Engine {
namespace {

template <class Vector>
void ReadVector(const Value& value, Vector& field) {
    if (value.IsNumber()) {
        field = Vector(static_cast<float>(value.AsNumber()));
        return;
    }
    // Going through an array makes Read insist on exactly as many numbers as the vector has parts.
    std::array<float, Vector::length()> numbers{};
    Read(value, numbers);
    std::ranges::copy(numbers, &field.x);
}

Color ReadHexColor(const Value& value) {
    std::string text = value.AsText();
    // A colour without alpha is opaque: "#FF8000" becomes FF8000FF, hence 1, about 0.5, 0 and 1.
    if (text.size() == 7) text += "FF";
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing must reach the very end, or a stray letter after some good digits would pass. Eight
    // digits just fill the 32 bits.
    if (text.size() != 9 || text[0] != '#' || std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        value.FailExpecting("a colour, #RRGGBB or #RRGGBBAA");
    }
    return Color(bits >> 24, bits >> 16 & 0xFF, bits >> 8 & 0xFF, bits & 0xFF) / 255.0f;
}

Curve::Key ReadKey(const Value& value) {
    std::vector<float> numbers;
    Read(value, numbers);
    if (numbers.size() < 2 || numbers.size() > 4) value.FailExpecting("a time, a value and up to two slopes");
    if (numbers.size() == 2) return {numbers[0], numbers[1]};
    // With three numbers the last is also the third, so a single slope serves both sides of the
    // key.
    return {numbers[0], numbers[1], numbers[2], numbers.back()};
}

} // namespace

std::string Range::Expected(bool one) const {
    const bool bottomless = std::isinf(lowest);
    const bool endless = std::isinf(highest);
    std::string bounds;
    if (!bottomless && !endless) {
        // Between(0, 1) reads "from 0 to 1"; with both ends excluded it would be "from above 0 to
        // below 1".
        bounds = fmt::format("from {}{} to {}{}", lowestIncluded ? "" : "above ", lowest,
                             highestIncluded ? "" : "below ", highest);
    } else if (!bottomless) {
        bounds = lowestIncluded ? fmt::format("of {} or more", lowest) : fmt::format("above {}", lowest);
    } else {
        bounds = highestIncluded ? fmt::format("of {} or less", highest) : fmt::format("below {}", highest);
    }
    return fmt::format("{} {}", one ? "a number" : "numbers", bounds);
}

Fields::Fields(const Value& itsRecord) : record(itsRecord) {
    // Each member needs its own bit in `taken`, so a record of more than 128 is refused before any
    // index can pass the end.
    Check(record.MemberCount() <= taken.size(), "fewer members");
}

std::optional<Value> Fields::Take(std::string_view name) {
    if (blank) return std::nullopt;
    for (std::size_t index = 0, count = record.MemberCount(); index < count; ++index) {
        if (record.MemberName(index) != name) continue;
        // Marks the first match only; a second member of the same name would stay unmarked and be
        // rejected as unknown.
        taken.set(index);
        return record.Member(index);
    }
    return std::nullopt;
}

Value Fields::TakeWhole() {
    // Marks everything as known, since the caller now answers for the members.
    taken.set();
    return record;
}

void Fields::Check(bool holds, std::string_view expected) const {
    // A blank pass has no values to judge, so a rule between fields must not fail there.
    if (!holds && !blank) record.Fail("expected " + std::string(expected));
}

void Fields::RejectUnknown() const {
    for (std::size_t index = 0; index < record.MemberCount(); ++index) {
        if (!taken[index]) record.Member(index).Fail("unknown field");
    }
}

void Fields::CheckLeftOut() const {
    for (const LeftOut& list : leftOut) list.Check();
}

std::vector<Fields::LeftOut> Fields::TakeLeftOut() {
    return std::exchange(leftOut, {});
}

void Fields::LeftOut::Check() const {
    // Looks at the field as it is now, not as it was when the list was left out. The field must
    // therefore still exist at the same address.
    if (!filled()) record.Fail(fmt::format("expected {} with at least one item", name));
}

void Read(const Value& value, bool& field) {
    field = value.AsBool();
}

void Read(const Value& value, int& field) {
    field = value.AsInt();
}

void Read(const Value& value, float& field) {
    field = static_cast<float>(value.AsNumber());
}

void Read(const Value& value, std::string& field) {
    field = value.AsText();
}

void Read(const Value& value, Vec2& field) {
    ReadVector(value, field);
}

void Read(const Value& value, Vec3& field) {
    ReadVector(value, field);
}

void Read(const Value& value, Vec4& field) {
    if (value.IsText()) {
        field = ReadHexColor(value);
    } else {
        ReadVector(value, field);
    }
}

void Read(const Value& value, Quat& field) {
    Vec3 degrees = Zero;
    Read(value, degrees);
    field = Euler(degrees);
}

void Read(const Value& value, Curve& field) {
    std::vector<Curve::Key> keys;
    for (std::size_t index = 0; index < value.Length(); ++index) {
        keys.push_back(ReadKey(value.Item(index)));
        // Times must strictly rise: 0, 1, 1 fails at the third key.
        if (index > 0 && keys[index].time <= keys[index - 1].time) value.Item(index).Fail("expected a later time");
    }
    field = Curve(std::move(keys));
}

void Read(const Value& value, LayerMask& field) {
    field = {};
    // The mask starts empty, so the list replaces earlier layers instead of adding to them. Layers
    // 0 and 3 give 1 + 8 = 9, and naming one twice changes nothing. The shift needs layer numbers
    // below 32.
    for (std::size_t index = 0; index < value.Length(); ++index) field.bits |= 1U << ReadLayer(value.Item(index));
}

int ReadLayer(const Value& value) {
    const int layer = Layers::NumberOf(value.AsText());
    if (layer < 0) value.FailExpecting("a layer of layers.json");
    return layer;
}

} // namespace Engine
