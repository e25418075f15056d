#pragma once

#include <optional>
#include <vector>

namespace Engine {

/// A smooth curve through keys, level before the first and after the last.
class Curve {
public:
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
        std::optional<float> inSlope; ///< When absent, the slope between the neighbouring keys.
        std::optional<float> outSlope;
    };

    Curve() = default;
    explicit Curve(std::vector<Key> risingKeys) : keys(std::move(risingKeys)) {}

    float Evaluate(float time) const; ///< 0 without keys.
    const std::vector<Key>& Keys() const { return keys; }

private:
    float NaturalSlope(std::size_t index) const;

    std::vector<Key> keys;
};

} // namespace Engine
