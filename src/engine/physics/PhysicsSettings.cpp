/*
 * Fills the settings from the `physics` content on construction, and keeps the layer table
 * symmetric through `SetTouching`.
 */
#include "engine/physics/PhysicsSettings.h"

#include "engine/content/Fields.h"

namespace Engine {

PhysicsSettings& PhysicsSettings::Current() {
    return PerRun<PhysicsSettings>();
}

PhysicsSettings::PhysicsSettings() {
    Read(Value::OfFile("physics"), *this);
}

void PhysicsSettings::Describe(Fields& fields) {
    std::map<std::string, LayerMask> touches;
    fields("gravity", gravity);
    fields("sweptLayers", sweptLayers);
    fields("touches", touches);
    for (const auto& [name, others] : touches) {
        const int layer = Layers::NumberOf(name);
        fields.Check(layer >= 0, "a layer of layers.json in place of \"" + name + '"');
        // A pair needs naming under only one of its two layers, since `SetTouching` also fills in
        // the mirror entry.
        for (int other = 0; other < Layers::Count; ++other) {
            if (others.Contains(other)) SetTouching(layer, other, true);
        }
    }
}

void PhysicsSettings::SetTouching(int first, int second, bool touching) {
    // With 2 and 5, row 2 gets the bit of 5 and row 5 that of 2. `at` throws for a layer outside
    // the table.
    for (const auto& [layer, other] : {std::pair(first, second), std::pair(second, first)}) {
        std::uint32_t& row = matrix.at(layer).bits;
        row = touching ? row | LayerMask::Of(other).bits : row & ~LayerMask::Of(other).bits;
    }
}

} // namespace Engine
