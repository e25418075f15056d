#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Layers.h"

#include <array>

namespace Engine {

class Fields;

/// The contents of `physics.json`.
class PhysicsSettings {
public:
    static PhysicsSettings& Current();

    PhysicsSettings();
    void Describe(Fields& fields);

    const Vec3& Gravity() const { return gravity; }
    /// Colliders on these layers touch all that lay on their way since the last step, however fast they fly.
    LayerMask SweptLayers() const { return sweptLayers; }
    LayerMask TouchedBy(int layer) const { return matrix.at(layer); }
    void SetTouching(int first, int second, bool touching);

private:
    Vec3 gravity{0.0f, -9.81f, 0.0f}; ///< Metres a second, each second.
    LayerMask sweptLayers;
    std::array<LayerMask, Layers::Count> matrix;
};

} // namespace Engine
