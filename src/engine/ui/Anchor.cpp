/*
 * Turns an authored place name into the two corners of an anchor, by a linear search of a fixed
 * table.
 */
#include "engine/ui/Anchor.h"

#include "engine/content/Value.h"

#include <algorithm>

namespace Engine {
namespace {

struct Preset {
    std::string_view name;
    Anchor anchor;
};

// Corners are min then max, with y growing upwards: "top-right" is (1, 1) twice, a point, while
// "stretch-top" runs from (0, 1) to (1, 1), an edge.
constexpr Preset Presets[] = {
    {"bottom-left", {{0, 0}, {0, 0}}},        {"bottom", {{0.5f, 0}, {0.5f, 0}}},
    {"bottom-right", {{1, 0}, {1, 0}}},       {"left", {{0, 0.5f}, {0, 0.5f}}},
    {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}}, {"right", {{1, 0.5f}, {1, 0.5f}}},
    {"top-left", {{0, 1}, {0, 1}}},           {"top", {{0.5f, 1}, {0.5f, 1}}},
    {"top-right", {{1, 1}, {1, 1}}},          {"stretch", {{0, 0}, {1, 1}}},
    {"stretch-bottom", {{0, 0}, {1, 0}}},     {"stretch-x", {{0, 0.5f}, {1, 0.5f}}},
    {"stretch-top", {{0, 1}, {1, 1}}},        {"stretch-left", {{0, 0}, {0, 1}}},
    {"stretch-y", {{0.5f, 0}, {0.5f, 1}}},    {"stretch-right", {{1, 0}, {1, 1}}},
};

} // namespace

void Read(const Value& value, Anchor& anchor) {
    const auto* preset = std::ranges::find(Presets, value.AsText(), &Preset::name);
    // Must stay ahead of the copy: for an unknown name `preset` is past the last entry.
    if (preset == std::end(Presets)) value.FailExpecting(R"(a place such as "center", "top-right" or "stretch")");
    anchor = preset->anchor;
}

} // namespace Engine
