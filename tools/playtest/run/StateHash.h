#pragma once

#include <cstdint>
#include <span>

namespace Playtest {

/// A fingerprint of a whole run: two runs that differ in any frame end with different ones.
class StateHash {
public:
    void AddFrame();
    std::uint64_t Value() const { return value; }

private:
    template <class T>
    void Add(const T& plain) {
        for (const std::byte byte : std::as_bytes(std::span(&plain, 1)))
            value = (value ^ static_cast<std::uint64_t>(byte)) * 0x100000001B3; // FNV-1a
    }

    std::uint64_t value = 0xCBF29CE484222325;
};

} // namespace Playtest
