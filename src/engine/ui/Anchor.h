#pragma once

#include "engine/core/Math.h"

namespace Engine {

class Value;

/// A point, an edge or the whole of a rectangle, in fractions from its bottom left. Authored by name: "center", "left",
/// "top-right" and so on; "stretch"; "stretch-top" and the other edges; "stretch-x" and "stretch-y" through the middle.
struct Anchor {
    Vec2 Point() const { return (min + max) * 0.5f; }

    Vec2 min{0.5f};
    Vec2 max{0.5f};
};

void Read(const Value& value, Anchor& anchor);

} // namespace Engine
