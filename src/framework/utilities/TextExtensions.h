#pragma once

#include "engine/core/Log.h"
#include "engine/core/Names.h"

#include <string>

/// Operations on names, and dumps for debugging.
namespace Orvelle {
inline namespace CoreExtensions {

/// "MoneyPack" becomes "Money Pack".
std::string AddSpaces(std::string_view text);
/// From the first "[" to the last "]" that no ")" precedes; empty when there is no such pair.
std::string FindStringInsideBrackets(std::string_view text);

template <class E>
E ToEnum(std::string_view name, E fallback = {}) {
    return Engine::ValueNamed<E>(name).value_or(fallback);
}

/// Logs each item.
void Display(const auto& list) {
    for (const auto& item : list) Engine::Log::Info("{}", item);
}

/// Writes out the fields that a record lists in `Describe(auto& fields)`, and the records and lists within them.
class ObjectDump {
public:
    explicit ObjectDump(int maxDepth) : depthLeft(maxDepth) {}

    template <class T>
    void operator()(std::string_view name, T& value) {
        text += fmt::format("\n{} - {}: ", indent, name);
        Write(value);
    }

    template <class T>
    void Write(T& value) {
        if constexpr (std::is_enum_v<T>) {
            text += Engine::NameOf(value);
        } else if constexpr (std::is_arithmetic_v<T> || std::is_convertible_v<T, std::string_view>) {
            text += fmt::format("{}", value);
        } else if constexpr (requires { *value; }) {
            value ? Write(*value) : void(text += "NULL");
        } else if (depthLeft > 0) {
            --depthLeft;
            indent += "  ";
            WriteMembers(value);
            indent.resize(indent.size() - 2);
            ++depthLeft;
        }
    }

    std::string text;

private:
    template <class T>
    void WriteMembers(T& value) {
        if constexpr (std::ranges::range<T>) {
            for (int index = 0; auto& item : value) {
                text += fmt::format("\n{} - Element {}: ", indent, index++);
                Write(item);
            }
        } else {
            text += fmt::format("<b>{}</b>\n{}Variables:", Engine::TypeName<T>(), indent);
            value.Describe(*this);
        }
    }

    int depthLeft;
    std::string indent;
};

template <class T>
std::string ObjectToString(T& object, int maxDepth = 2) {
    ObjectDump dump(maxDepth);
    dump.Write(object);
    return dump.text;
}

} // namespace CoreExtensions
} // namespace Orvelle
