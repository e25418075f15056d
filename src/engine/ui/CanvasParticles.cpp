/*
 * Paints each live particle of a sibling ParticleSystem as a tinted rectangle. Describe finds the
 * system and checks for it, and the other methods use it without asking again.
 */
#include "engine/ui/CanvasParticles.h"

#include "engine/content/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/ui/Painter.h"

namespace Engine {

void CanvasParticles::Describe(Fields& fields) {
    Graphic::Describe(fields);
    system = GetComponent<ParticleSystem>();
    fields.Check(system != nullptr, "a ParticleSystem on the same object");
}

void CanvasParticles::OnCreate() {
    Graphic::OnCreate();
    system->SetDrawnInWorld(false);
}

void CanvasParticles::Play() {
    system->Play();
}

void CanvasParticles::Paint(Painter& painter) {
    const ParticleSettings& settings = system->Settings();
    const Texture* texture = settings.look.sprite ? settings.look.sprite->texture.get() : nullptr;
    // Local particles move with this object; the positions of the others are used as world
    // positions, so they get the identity.
    const Mat4 toWorld = settings.space == ParticleSpace::Local ? GetTransform().LocalToWorld() : Mat4(1.0f);
    for (const ParticleSystem::Particle& particle : system->Particles()) {
        // Scales a unit square centred on the particle. The aspect stretches only the height: size
        // 2 with aspect 1.5 gives 2 by 3.
        const Vec3 size(system->SizeOf(particle) * Vec2(1.0f, settings.aspect), 1.0f);
        painter.SetSpace(toWorld * Compose(particle.position, AngleAxis(particle.rotation, Forward), size));
        painter.AddRect(texture, {Vec2(-0.5f), Vec2(1.0f)}, WholeTexture, system->ColorOf(particle) * GetColor());
    }
}

} // namespace Engine
