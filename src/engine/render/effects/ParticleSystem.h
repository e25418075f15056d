#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/effects/ParticleSettings.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Emits, moves and draws sprites. It runs the same whether or not frames are drawn, on a random source that the game
/// does not share. `Play`, `Stop`, `Clear` and `IsAlive` take in the systems below it too.
class ParticleSystem final : public Component, private Drawable {
public:
    /// In the space of the settings.
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Color color;
        float size;
        float rotation; ///< Degrees.
        float spin;
        float age; ///< Seconds. It is gone once this reaches `lifetime`.
        float lifetime;
    };

    /// Starts from the beginning, unless it is looping already; living particles stay. The first are born late in the
    /// frame, so the effect can still be placed after this.
    void Play();
    /// Ends the emission; living particles live on. Deactivating the object ends them too.
    void Stop();
    void Clear();
    /// Whether it is still to emit or has particles.
    bool IsAlive() const;

    // These reach the particles born from now on.
    Color StartColor() const { return settings.look.color; }
    void SetStartColor(const Color& color) { settings.look.color = color; }
    void SetStartLifetime(float seconds) { settings.lifetime = {seconds}; }
    void SetMaxCount(int count) { settings.maxCount = count; }
    void SetBurst(int count) { settings.burst = count; }

    // For those who steer or draw the particles themselves.
    std::span<Particle> Particles() { return particles; }
    float SizeOf(const Particle& particle) const;
    Color ColorOf(const Particle& particle) const;
    const ParticleSettings& Settings() const { return settings; }
    void SetDrawnInWorld(bool value) { drawnInWorld = value; }

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void Draw(DrawList& list) override;

    template <class F>
    void ForFamily(const F& visit) const;
    void Begin();
    void Move(float seconds);
    void Emit(float seconds);
    void EmitAlongTheWay();
    void Spawn(int count, const Vec3& worldShift = Zero);

    ParticleSettings settings;
    bool playOnEnable = false;

    std::vector<Particle> particles;
    std::optional<Vec3> lastPosition;
    float clock = 0.0f;        ///< Seconds into the duration; negative during the delay.
    float owedByTime = 0.0f;   ///< The part of a particle that the rate has earned so far.
    float owedByTravel = 0.0f; ///< The same for the rate over distance.
    bool burstDue = false;
    bool emitting = false;
    bool drawnInWorld = true;
};

} // namespace Engine
