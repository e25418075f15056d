/*
 * Turns a record into JSON text and back by running its Describe over a RecordFields, which holds
 * the direction and the object in hand. Each plain value goes through Transfer to an Encode or
 * Decode overload, while Enter steps into a nested record. A fault does not stop the reading: the
 * first one is kept, and ReadRecord returns false at the end.
 */
#include "engine/services/Record.h"

#include "engine/core/Log.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <limits>

namespace Engine {
namespace {

using Stored = nlohmann::ordered_json;

// Serves the types that JSON holds as they are; for float and DateTime the plain overloads below
// win over the template.
template <class T>
Stored Encode(const T& value) {
    return value;
}

/// Widening 0.1f would store 0.10000000149011612; its shortest decimal reads better and back to the same float.
Stored Encode(float value) {
    const std::string text = fmt::format("{}", value);
    double shortest = value;
    std::from_chars(text.data(), text.data() + text.size(), shortest);
    // The size is tested before the cast, because casting a double beyond the range of float is
    // undefined.
    const bool readsBack =
        std::abs(shortest) <= std::numeric_limits<float>::max() && static_cast<float>(shortest) == value;
    return readsBack ? shortest : static_cast<double>(value);
}

Stored Encode(DateTime value) {
    return ToIso8601(value);
}

template <class Number>
bool Decode(const Stored& stored, Number& value) {
    // A whole number is accepted for a float or double, but 3.0 is refused for an int.
    if (!(std::is_integral_v<Number> ? stored.is_number_integer() : stored.is_number())) return false;
    const auto wide = stored.get<double>();
    // A double holds every 32-bit int exactly, so 2147483648 is refused here instead of
    // overflowing in the cast. Likewise 1e39 is refused for a float.
    if (wide < std::numeric_limits<Number>::lowest() || wide > std::numeric_limits<Number>::max()) return false;
    value = static_cast<Number>(wide);
    return true;
}

// Only true and false pass; a stored 0 or 1 is a fault.
bool Decode(const Stored& stored, bool& value) {
    if (stored.is_boolean()) stored.get_to(value);
    return stored.is_boolean();
}

bool Decode(const Stored& stored, std::string& value) {
    if (stored.is_string()) stored.get_to(value);
    return stored.is_string();
}

bool Decode(const Stored& stored, DateTime& value) {
    const auto time = stored.is_string() ? ParseIso8601(stored.get_ref<const std::string&>()) : std::nullopt;
    if (time) value = *time;
    return time.has_value();
}

} // namespace

template <class T>
void RecordFields::Transfer(std::string_view name, T& value, std::string_view complaint) {
    if (direction == Direction::Write) {
        (*object)[name] = Encode(value);
        return;
    }
    const auto member = object->find(name);
    // An absent member is no fault. One that does not decode is reported, and the value keeps what
    // it had.
    if (member != object->end() && !Decode(*member, value)) Reject(name, complaint);
}

void RecordFields::operator()(std::string_view name, int& value) {
    Transfer(name, value, "is not a whole number that fits");
}

void RecordFields::operator()(std::string_view name, bool& value) {
    Transfer(name, value, "is not true or false");
}

void RecordFields::operator()(std::string_view name, float& value) {
    Transfer(name, value, "is not a number that fits");
}

void RecordFields::operator()(std::string_view name, double& value) {
    Transfer(name, value, "is not a number");
}

void RecordFields::operator()(std::string_view name, std::string& value) {
    Transfer(name, value, "is not text");
}

void RecordFields::operator()(std::string_view name, DateTime& value) {
    Transfer(name, value, "is not a date and time");
}

nlohmann::ordered_json* RecordFields::Enter(std::string_view name) {
    // This test comes first because the subscript below would add the absent member to the object
    // being read.
    if (direction == Direction::Read && !object->contains(name)) return nullptr;
    Stored& member = (*object)[name];
    if (!member.is_object()) {
        if (direction == Direction::Read) {
            Reject(name, "is not a record");
            return nullptr;
        }
        // A member just added is null and becomes an object here, ready for the nested fields.
        member = Stored::object();
    }
    // The caller must put the returned object back after the nested Describe. An ordered_json
    // keeps its members in a vector, so adding to the outer object before then could move this
    // one.
    return std::exchange(object, &member);
}

void RecordFields::Reject(std::string_view name, std::string_view reason) {
    // Later faults are dropped, so the message names the first in the order of Describe.
    if (fault.empty()) fault = fmt::format("\"{}\" {}", name, reason);
}

nlohmann::ordered_json Detail::ParseObject(std::string_view text) {
    // Writing and copying recurse, so nesting without end would overflow the stack later on.
    constexpr int DeepestNesting = 64;
    bool tooDeep = false;
    const auto watchDepth = [&](int depth, Stored::parse_event_t, Stored&) {
        // Once set, the flag stays set, so everything parsed after the deep spot is discarded too.
        tooDeep = tooDeep || depth > DeepestNesting;
        return !tooDeep;
    };
    // With exceptions off, a syntax error yields a discarded value, which is no object and so ends
    // as null below.
    Stored parsed = Stored::parse(text, watchDepth, false);
    return parsed.is_object() && !tooDeep ? parsed : Stored();
}

std::string Detail::Dump(const nlohmann::ordered_json& object, int indent) {
    // The default handler would throw on bytes that are not UTF-8.
    return object.dump(indent, ' ', false, Stored::error_handler_t::replace);
}

std::string Detail::WriteRecord(void* record, DescribeRecord describe) {
    Stored object = Stored::object();
    RecordFields fields(object, RecordFields::Direction::Write);
    describe(record, fields);
    return Dump(object, -1);
}

bool Detail::ReadRecord(std::string_view text, void* record, DescribeRecord describe) {
    Stored object = ParseObject(text);
    // An empty object is not null: it reads without fault and leaves each field at its default.
    if (object.is_null()) {
        Log::Warning("A stored record is not a JSON object.");
        return false;
    }
    RecordFields fields(object, RecordFields::Direction::Read);
    describe(record, fields);
    if (!fields.Fault().empty()) Log::Warning("A stored record is damaged: {}.", fields.Fault());
    return fields.Fault().empty();
}

} // namespace Engine
