#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace Engine {

class Value;

/// A factor that changes in straight lines between keys, over times from 0 to 1. Without keys it is 1.
/// Authored as a list of values, evenly spread, or as a record of them by time: [1, 0] or {"0.7": 1, "1": 0}.
template <class T>
struct Ramp {
    T At(float time) const;

    std::vector<std::pair<float, T>> keys;
};

template <class T>
void Read(const Value& value, Ramp<T>& ramp);

} // namespace Engine
