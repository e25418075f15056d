#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Engine {

/// A name's hash: the same in every run and on every machine.
constexpr int HashOf(std::string_view name) {
    std::uint32_t hash = 2166136261U;
    for (const char letter : name) hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619U;
    return static_cast<int>(hash);
}

namespace Detail {

/// The compiler spells out a template's argument at the end of the function's signature: "... = Some::Name]".
constexpr std::string_view LastWord(std::string_view signature) {
    signature.remove_suffix(1);
    const std::string_view word = signature.substr(signature.find_last_of(" :)-") + 1);
    return word.front() <= '9' ? std::string_view() : word;
}

template <auto Value>
constexpr auto ValueName() {
    return LastWord(__PRETTY_FUNCTION__);
}

inline constexpr int LowestEnumValue = -1;
inline constexpr int HighestEnumValue = 120;

template <class E, int... Index>
constexpr auto ValueNames(std::integer_sequence<int, Index...>) {
    return std::array{ValueName<static_cast<E>(LowestEnumValue + Index)>()...};
}

template <class E>
inline constexpr auto
    EnumNames = ValueNames<E>(std::make_integer_sequence<int, HighestEnumValue - LowestEnumValue + 1>());

} // namespace Detail

/// A class's name without its namespace.
template <class T>
constexpr auto TypeName() {
    return Detail::LastWord(__PRETTY_FUNCTION__);
}

/// The name of a value of an `enum class`, as declared; empty for a value that has none.
template <class E>
constexpr std::string_view NameOf(E value) {
    const auto number = static_cast<int>(value);
    if (number < Detail::LowestEnumValue || number > Detail::HighestEnumValue) return {};
    return Detail::EnumNames<E>[static_cast<std::size_t>(number - Detail::LowestEnumValue)];
}

template <class E>
constexpr std::optional<E> ValueNamed(std::string_view name) {
    for (int number = Detail::LowestEnumValue; number <= Detail::HighestEnumValue && !name.empty(); ++number) {
        if (NameOf(static_cast<E>(number)) == name) return static_cast<E>(number);
    }
    return std::nullopt;
}

} // namespace Engine
