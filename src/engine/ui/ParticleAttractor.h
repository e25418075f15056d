#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Engine {

class ParticleSystem;

/// Draws the particles of a system to its own position, so that each arrives just as its lifetime ends.
class ParticleAttractor final : public Component {
public:
    Event<> OnAttracted; ///< Once for each particle, however long the frames are.

    void Describe(Fields& fields) override;

private:
    void Update() override;
    float Progress(float life) const;

    Ref<ParticleSystem> particles;
    float freeFlight = 0.35f; ///< The share of its life for which a particle is left alone.
};

} // namespace Engine
