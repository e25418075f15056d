/*
 * Writes a list of event parameters as JSON by presenting it as a record whose fields are known at
 * run time.
 */
#include "monetisation/services/EventParameters.h"

#include "engine/services/Record.h"

namespace BrevantaAnalytics {
namespace {

struct ParameterRecord {
    // A copy, since Describe hands out each value by non-const reference.
    EventParameters parameters;

    void Describe(Engine::RecordFields& fields) {
        // The visit passes the value in its actual type, not as the variant; an empty list adds no
        // fields.
        for (EventParameter& parameter : parameters)
            std::visit([&](auto& value) { fields(parameter.key, value); }, parameter.value);
    }
};

} // namespace

std::string ToJson(const EventParameters& parameters) {
    return Engine::ToJson(ParameterRecord{parameters});
}

} // namespace BrevantaAnalytics
