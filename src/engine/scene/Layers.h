#pragma once

#include <cstdint>
#include <string_view>

namespace Engine {

/// A set of layers, one bit each. Authored as a list of layer names.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0U}; }
    static constexpr LayerMask Of(int layer) { return {1U << layer}; }
    constexpr bool Contains(int layer) const { return (bits >> layer & 1U) != 0; }
};

/// The project's tables of layers and tags, from `layers.json`.
namespace Layers {

inline constexpr int Count = 32;

int NumberOf(std::string_view name); ///< -1 when there is no such layer.
bool IsTag(std::string_view name);

} // namespace Layers
} // namespace Engine
