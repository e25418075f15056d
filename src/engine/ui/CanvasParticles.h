#pragma once

#include "engine/ui/Graphic.h"

namespace Engine {

class ParticleSystem;

/// Paints the particle system of its own object on the canvas instead of in the world. Lengths are canvas units.
class CanvasParticles final : public Graphic {
public:
    void Play();

    void Describe(Fields& fields) override;
    void Paint(Painter& painter) override;

private:
    void OnCreate() override;

    Ref<ParticleSystem> system;
};

} // namespace Engine
