#pragma once

#include "engine/platform/Calendar.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Engine {

class RecordFields;

/// A plain struct that lists its stored fields once, in order; the list serves writing, reading and checking.
///
///     struct PetSaveData {
///         bool unlock = false;
///         int damageLevel = 0;
///
///         void Describe(Engine::RecordFields& fields) {
///             fields("unlock", unlock);
///             fields("damageLevel", damageLevel, 0, 100);
///         }
///     };
template <class T>
concept StoredRecord = requires(T record, RecordFields& fields) {
    record.Describe(fields);
};

/// Writes named values into one JSON object, or reads them from it. A value is an int, bool, float, double, string,
/// date-time, enumeration (stored as its integer) or record. Reading leaves a value alone when its member is absent.
class RecordFields {
public:
    enum class Direction { Write, Read };

    RecordFields(nlohmann::ordered_json& object, Direction direction) : object(&object), direction(direction) {}

    void operator()(std::string_view name, int& value);
    void operator()(std::string_view name, bool& value);
    void operator()(std::string_view name, float& value);
    void operator()(std::string_view name, double& value);
    void operator()(std::string_view name, std::string& value);
    void operator()(std::string_view name, DateTime& value);

    template <class T>
    requires std::is_enum_v<T>
    void operator()(std::string_view name, T& value) {
        auto number = static_cast<int>(value);
        (*this)(name, number);
        value = static_cast<T>(number);
    }

    template <StoredRecord T>
    void operator()(std::string_view name, T& record) {
        nlohmann::ordered_json* const outer = Enter(name);
        if (!outer) return;
        record.Describe(*this);
        object = outer;
    }

    /// As above, and a stored value outside [lowest, highest] is a fault.
    template <class T>
    void operator()(std::string_view name, T& value, std::type_identity_t<T> lowest, std::type_identity_t<T> highest) {
        (*this)(name, value);
        if (direction == Direction::Read && (value < lowest || highest < value)) Reject(name, "is out of range");
    }

    /// The first thing found wrong while reading; empty when all was well.
    const std::string& Fault() const { return fault; }

private:
    /// Steps into a member object and returns the one it left, or null when there is nothing to read.
    nlohmann::ordered_json* Enter(std::string_view name);
    void Reject(std::string_view name, std::string_view reason);

    template <class T>
    void Transfer(std::string_view name, T& value, std::string_view complaint);

    nlohmann::ordered_json* object;
    Direction direction;
    std::string fault;
};

namespace Detail {
using DescribeRecord = void (*)(void* record, RecordFields& fields);

template <StoredRecord T>
void Describe(void* record, RecordFields& fields) {
    static_cast<T*>(record)->Describe(fields);
}

/// Null unless the text is one sound JSON object.
nlohmann::ordered_json ParseObject(std::string_view text);
/// An indent of -1 gives one line. Bytes that are not UTF-8 are replaced.
std::string Dump(const nlohmann::ordered_json& object, int indent);

std::string WriteRecord(void* record, DescribeRecord describe);
bool ReadRecord(std::string_view text, void* record, DescribeRecord describe);
} // namespace Detail

/// One compact JSON object with the record's fields in the order listed. Floats read back exactly.
template <StoredRecord T>
std::string ToJson(T record) {
    return Detail::WriteRecord(&record, Detail::Describe<T>);
}

/// Fills the members that are present into a fresh record. Damaged text gives nothing, and a warning.
template <StoredRecord T>
std::optional<T> FromJson(std::string_view text) {
    T record{};
    if (!Detail::ReadRecord(text, &record, Detail::Describe<T>)) return std::nullopt;
    return record;
}

} // namespace Engine
