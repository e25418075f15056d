/*
 * Answers lookups of layers and tags by name from one pair of tables, filled from the "layers"
 * file when they are constructed.
 */
#include "engine/scene/Layers.h"

#include "engine/content/Fields.h"
#include "engine/core/PerRun.h"

#include <algorithm>

namespace Engine::Layers {
namespace {

struct Tables {
    Tables() { Read(Value::OfFile("layers"), *this); }

    void Describe(Fields& fields) {
        fields("layers", layers);
        fields("tags", tags);
        // LayerMask shifts by these numbers in 32 bits, so 31 is the last that has a bit.
        for (const auto& [name, number] : layers) fields.Check(number >= 0 && number < Count, "layers from 0 to 31");
    }

    std::map<std::string, int, std::less<>> layers;
    std::vector<std::string> tags;
};

} // namespace

int NumberOf(std::string_view name) {
    const auto& layers = PerRun<Tables>().layers;
    const auto found = layers.find(name);
    return found == layers.end() ? -1 : found->second;
}

bool IsTag(std::string_view name) {
    const auto& tags = PerRun<Tables>().tags;
    return std::find(tags.begin(), tags.end(), name) != tags.end();
}

} // namespace Engine::Layers
