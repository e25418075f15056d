#pragma once

#include <string>
#include <variant>
#include <vector>

namespace BrevantaAnalytics {

struct EventParameter {
    std::string key;
    std::variant<std::string, int, double> value;
};

/// The parameters of an event, in the order given: `{{"level_name", "World 2"}, {"connection", 1}}`.
using EventParameters = std::vector<EventParameter>;

/// One compact JSON object.
std::string ToJson(const EventParameters& parameters);

} // namespace BrevantaAnalytics
