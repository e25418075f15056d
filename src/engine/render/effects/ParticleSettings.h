#pragma once

#include "engine/render/effects/EffectLook.h"
#include "engine/render/effects/Ramp.h"

#include <optional>

namespace Engine {

/// Each particle draws its own value. Authored as one number or as [least, most].
struct Spread {
    float least = 0.0f;
    float most = least;
};

void Read(const Value& value, Spread& spread);

/// Where particles are born, and which way they set off.
enum class EmitterShape {
    Sphere,     ///< Outwards.
    Hemisphere, ///< Outwards and upwards.
    Circle,     ///< In the xz plane, outwards.
    Cone,       ///< From a disc across z, within `angle` of +z.
};

enum class ParticleFacing {
    Camera,
    Stretched, ///< The sprite's top points the way it flies.
    Flat,      ///< Level with the ground.
    Upright,   ///< Stands on end and turns to the camera about the vertical.
};

enum class ParticleSpace {
    World, ///< Particles stay behind when the emitter moves.
    Local, ///< They go with it.
};

/// Lengths and speeds are in the emitter's own units, so scaling the object scales the effect.
struct ParticleSettings {
    void Describe(Fields& fields);

    float delay = 0.0f;    ///< Seconds from `Play` to the first emission.
    float duration = 0.0f; ///< Seconds of emission; when looping, the time from one burst to the next.
    bool loop = false;
    int burst = 0;                 ///< Particles at the start of each duration.
    float rate = 0.0f;             ///< Particles a second.
    float rateOverDistance = 0.0f; ///< Particles for each metre that the emitter travels.
    int maxCount = 64;

    EmitterShape shape = EmitterShape::Sphere;
    Spread radius;       ///< Of the birthplace from the emitter.
    float angle = 20.0f; ///< Degrees.
    ParticleSpace space = ParticleSpace::World;

    Spread lifetime{1.0f}; ///< Seconds.
    Spread speed;
    Spread size{1.0f};               ///< Width.
    Spread rotation;                 ///< Degrees, anticlockwise.
    Spread spin;                     ///< Degrees a second.
    std::optional<Color> otherColor; ///< Each particle starts between the look's colour and this.

    Vec3 drift = Zero;    ///< A steady velocity on top of its own, along the world's axes.
    float gravity = 0.0f; ///< Downward acceleration.
    float drag = 0.0f;    ///< How fast it loses its own velocity: to 37% in 1 / drag seconds.
    float orbit = 0.0f;   ///< Degrees a second round the emitter's vertical axis.

    Ramp<float> sizeOverLife;
    Ramp<float> alphaOverLife;
    Ramp<Color> colorOverLife;

    EffectLook look;
    ParticleFacing facing = ParticleFacing::Camera;
    float aspect = 1.0f;         ///< Height over width.
    float stretch = 0.0f;        ///< Seconds of its flight that a stretched particle adds to its height.
    float pivot = 0.5f;          ///< Where the particle is on its sprite: 0 at the bottom, 1 at the top.
    float nearer = 0.0f;         ///< Drawn this much nearer the camera, so that a big sprite does not cut into things.
    std::optional<float> height; ///< Drawn at this height in the world, wherever it is: for marks on the ground.
};

} // namespace Engine
