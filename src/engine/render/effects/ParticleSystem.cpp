/*
 * Simulates particles on the processor and draws them as quads. Play reaches Begin in the systems
 * of the family, which resets the clock and resumes the late pass; from then on LateUpdate moves
 * the living particles, emits new ones and pauses itself once nothing is left. Emission is kept as
 * fractions of a particle owed by time and by travel, so it does not depend on the frame rate.
 * Particles live in world or emitter space as the settings say, and Move, Spawn and Draw must
 * agree on which.
 */
#include "engine/render/effects/ParticleSystem.h"

#include "engine/content/Fields.h"
#include "engine/core/Random.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Time.h"

#include <cmath>

namespace Engine {
namespace {

constexpr float TeleportDistance = 5.0f; ///< Metres in one frame. Such a jump leaves no particles along its way.

struct ParticleRandom : RandomSource {
    // Equal ends still use up one draw.
    float In(const Spread& spread) { return Lerp(spread.least, spread.most, Value()); }
};

// Both are in the emitter's own axes and of unit length; Spawn scales them by the radius and the
// speed.
struct Birth {
    Vec3 outward; ///< From the emitter to the birthplace.
    Vec3 heading;
};

Birth DrawBirth(const ParticleSettings& settings, ParticleRandom& random) {
    if (settings.shape == EmitterShape::Sphere || settings.shape == EmitterShape::Hemisphere) {
        Vec3 outward = random.OnUnitSphere();
        // Folds the lower half up, so one draw is enough.
        if (settings.shape == EmitterShape::Hemisphere) outward.y = std::abs(outward.y);
        return {outward, outward};
    }
    const float turn = random.Value() * 2.0f * Pi;
    if (settings.shape == EmitterShape::Circle) {
        const Vec3 outward(std::cos(turn), 0.0f, std::sin(turn));
        return {outward, outward};
    }
    const Vec3 outward(std::cos(turn), std::sin(turn), 0.0f);
    // The square root keeps directions from crowding round the axis: with an angle of 20, a draw
    // of 0.25 tilts by 10 degrees, not 5.
    const float tilt = settings.angle * DegreesToRadians * std::sqrt(random.Value());
    return {outward, outward * std::sin(tilt) + Forward * std::cos(tilt)};
}

/// Takes the whole particles out of `owed`.
int TakeWhole(float& owed) {
    // 2.3 owed gives 2 and leaves 0.3 for later frames.
    const int whole = FloorToInt(owed);
    owed -= static_cast<float>(whole);
    return whole;
}

/// The directions of a sprite's right and top, as long as it is wide and high.
struct Axes {
    Vec3 right;
    Vec3 up;
};

Axes AxesOf(const ParticleSettings& settings, const View& view, const Vec3& velocity, float size, float rotation) {
    const float height = size * settings.aspect;
    if (settings.facing == ParticleFacing::Stretched) {
        // Only the motion across the view counts. A particle flying straight along it has no
        // direction on screen and falls back to the camera's up.
        const Vec3 seen = velocity - view.forward * glm::dot(velocity, view.forward);
        const Vec3 up = SqrLength(seen) > 1e-12f ? glm::normalize(seen) : view.up;
        // A height of 1 seen at 10 metres a second with a stretch of 0.1 becomes 2. Rotation plays
        // no part here.
        return {glm::cross(up, view.forward) * size, up * (height + Length(seen) * settings.stretch)};
    }
    Axes plane{view.right, settings.facing == ParticleFacing::Upright ? Up : view.up};
    if (settings.facing == ParticleFacing::Flat) plane = {Right, Forward};
    const float cosine = std::cos(rotation * DegreesToRadians);
    const float sine = std::sin(rotation * DegreesToRadians);
    return {(plane.right * cosine + plane.up * sine) * size, (plane.up * cosine - plane.right * sine) * height};
}

} // namespace

void ParticleSystem::Describe(Fields& fields) {
    fields("playOnEnable", playOnEnable);
    settings.Describe(fields);
}

// Hands over at most one system for each object visited.
template <class F>
void ParticleSystem::ForFamily(const F& visit) const {
    Object().Visit([&](SceneObject& object) {
        if (auto* system = object.GetComponent<ParticleSystem>()) visit(*system);
    });
}

void ParticleSystem::Play() {
    ForFamily([](ParticleSystem& system) { system.Begin(); });
}

// The late pass keeps running, so the particles left still move and age until LateUpdate finds
// none.
void ParticleSystem::Stop() {
    ForFamily([](ParticleSystem& system) { system.emitting = false; });
}

void ParticleSystem::Clear() {
    ForFamily([](ParticleSystem& system) { system.particles.clear(); });
}

bool ParticleSystem::IsAlive() const {
    bool alive = false;
    ForFamily([&](const ParticleSystem& system) {
        // Begin marks a system as emitting even when it is disabled, so that flag alone would not
        // tell whether it is running.
        alive |= system.IsActiveAndEnabled() && (system.emitting || !system.particles.empty());
    });
    return alive;
}

float ParticleSystem::SizeOf(const Particle& particle) const {
    // Spawn keeps only lifetimes above zero, so the division holds. Draw applies the emitter's
    // scale for local particles afterwards.
    return particle.size * settings.sizeOverLife.At(particle.age / particle.lifetime);
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
    const float life = particle.age / particle.lifetime;
    Color color = particle.color * settings.colorOverLife.At(life);
    color.a *= settings.alphaOverLife.At(life);
    return color;
}

void ParticleSystem::OnEnable() {
    SetShown(true);
    if (playOnEnable) Play();
}

// Ends this system alone, unlike Stop and Clear, which go through the family.
void ParticleSystem::OnDisable() {
    SetShown(false);
    emitting = false;
    particles.clear();
}

void ParticleSystem::LateUpdate() {
    // Moving comes before emitting, so newborn particles are first drawn at their birthplace with
    // age 0.
    if (!particles.empty()) Move(Time::Delta());
    if (emitting) Emit(Time::Delta());
    if (!emitting && particles.empty()) Pause(LatePass); // Until it plays again.
}

void ParticleSystem::Begin() {
    // A running loop keeps its clock. Anything else starts over, so playing a one-shot again
    // midway gives another burst.
    if (emitting && settings.loop) return;
    particles.reserve(static_cast<std::size_t>(std::max(settings.maxCount, 0)));
    emitting = true;
    burstDue = true;
    Resume(LatePass);
    clock = -settings.delay;
    owedByTime = 0.0f;
    owedByTravel = 0.0f;
    // Forgets the old place, so that travel before the first emission earns nothing.
    lastPosition.reset();
}

void ParticleSystem::Move(float seconds) {
    const Transform& emitter = GetTransform();
    const bool local = settings.space == ParticleSpace::Local;
    // Gravity and drift are given along the world's axes, so for local particles they are turned
    // into the emitter's.
    const Quat fromWorld = local ? glm::conjugate(emitter.Rotation()) : NoRotation;
    // World particles need the emitter's scale here; local ones get it from the matrix in Draw.
    const float scale = local ? 1.0f : emitter.Scale().x;
    const Vec3 fall = fromWorld * Up * (-settings.gravity * scale * seconds);
    const Vec3 drift = fromWorld * settings.drift * scale;
    // Exponential decay gives the same loss however the time is cut into frames: a drag of 2 over
    // 0.5 seconds keeps 37%. Drift is added apart from the velocity, so drag never slows it.
    const float keptSpeed = std::exp(-settings.drag * seconds);
    const Vec3 centre = local ? Zero : emitter.Position();
    const Quat orbit = AngleAxis(settings.orbit * seconds, Up);

    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity = particle.velocity * keptSpeed + fall;
        particle.position += (particle.velocity + drift) * seconds;
        particle.rotation += particle.spin * seconds;
        if (settings.orbit == 0.0f) continue;
        particle.position = centre + orbit * (particle.position - centre);
        // The velocity turns with the position, or the particle would fly off its curve.
        particle.velocity = orbit * particle.velocity;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::Emit(float seconds) {
    // The part of the frame that falls within the delay earns nothing.
    const float start = std::max(clock, 0.0f);
    clock += seconds;
    if (clock < 0.0f) return;

    // One-shot emission is cut off at the duration: going from 0.95 to 1.05 with a duration of 1
    // earns 0.05 seconds, while a loop earns the full 0.1.
    owedByTime += settings.rate * ((settings.loop ? clock : std::min(clock, settings.duration)) - start);
    Spawn(TakeWhole(owedByTime) + (std::exchange(burstDue, false) ? settings.burst : 0));
    if (settings.rateOverDistance > 0.0f) EmitAlongTheWay();

    if (clock < settings.duration) return;
    emitting = settings.loop;
    // A loop of no duration is a steady stream with a single burst at its start. Otherwise the
    // remainder carries over, here 0.05, to keep the rhythm.
    burstDue = settings.duration > 0.0f;
    clock = burstDue ? std::fmod(clock, settings.duration) : 0.0f;
}

void ParticleSystem::EmitAlongTheWay() {
    const Vec3 position = GetTransform().Position();
    // Points from the present place to the last one, and is zero on the first call. The place is
    // stored before the teleport test, so the next frame measures from the new spot.
    const Vec3 back = std::exchange(lastPosition, position).value_or(position) - position;
    if (Length(back) > TeleportDistance) return;
    const float earned = Length(back) * settings.rateOverDistance;
    for (owedByTravel += earned; owedByTravel >= 1.0f; owedByTravel -= 1.0f) {
        // With 0.5 owed, 2 metres at 1.5 a metre make 3.5: births fall 1.67, 1 and 0.33 metres
        // behind, and 0.5 stays owed. Less than 1 is owed between calls, so standing still never
        // gets here to divide by zero.
        Spawn(1, back * ((owedByTravel - 1.0f) / earned));
    }
}

void ParticleSystem::Spawn(int count, const Vec3& worldShift) {
    auto& random = PerRun<ParticleRandom>();
    const Transform& emitter = GetTransform();
    // Births beyond the limit are lost, not postponed, as the caller has already taken them off
    // what is owed.
    for (; count > 0 && std::ssize(particles) < settings.maxCount; --count) {
        const Birth birth = DrawBirth(settings, random);
        // The initialisers run in the order written, which fixes the order of the random draws;
        // moving one changes what a given seed produces.
        Particle particle{
            .position = birth.outward * random.In(settings.radius),
            .velocity = birth.heading * random.In(settings.speed),
            .color = settings.otherColor ? Lerp(StartColor(), *settings.otherColor, random.Value()) : StartColor(),
            .size = random.In(settings.size),
            .rotation = random.In(settings.rotation),
            .spin = random.In(settings.spin),
            .age = 0.0f,
            .lifetime = random.In(settings.lifetime),
        };
        if (settings.space == ParticleSpace::World) {
            particle.position = emitter.TransformPoint(particle.position) + worldShift;
            // The w of 0 leaves out the emitter's position, so only its rotation and scale act on
            // the velocity.
            particle.velocity = emitter.LocalToWorld() * Vec4(particle.velocity, 0.0f);
            particle.size *= emitter.Scale().x;
        }
        if (particle.lifetime > 0.0f) particles.push_back(particle);
    }
}

void ParticleSystem::Draw(DrawList& list) {
    if (particles.empty() || !drawnInWorld) return;
    const View& view = list.GetView();
    const bool local = settings.space == ParticleSpace::Local;
    const Mat4 toWorld = local ? GetTransform().LocalToWorld() : Mat4(1.0f);
    const float scale = Length(Vec3(toWorld[0]));
    // All particles share the emitter's depth, so the system is sorted as one thing.
    const BatchStyle style = settings.look.Style(view.DepthOf(GetTransform().Position()));

    for (const Particle& particle : particles) {
        Vec3 position = toWorld * Vec4(particle.position, 1.0f);
        // Replaced after the change to world space, so the height does not depend on the emitter.
        position.y = settings.height.value_or(position.y);
        if (settings.nearer != 0.0f) position += Normalized(view.position - position) * settings.nearer;
        const Vec3 velocity = toWorld * Vec4(particle.velocity, 0.0f);
        const auto [right, up] = AxesOf(settings, view, velocity, SizeOf(particle) * scale, particle.rotation);
        // Whole axes, not halves, because the pivot can put the full height on one side of the
        // particle.
        const Vec3 reach = glm::abs(right) + glm::abs(up);
        if (!view.frustum.Touches({position - reach, position + reach})) continue;

        // The bottom left corner. A pivot of 0 stands the sprite on the particle and 1 hangs it
        // below; v is 1 here since it runs downwards.
        const Vec3 corner = position - right * 0.5f - up * settings.pivot;
        const Color32 color = ToColor32(ColorOf(particle));
        list.AddQuad(style, {{{corner, {0.0f, 1.0f}, color},
                              {corner + up, {0.0f, 0.0f}, color},
                              {corner + up + right, {1.0f, 0.0f}, color},
                              {corner + right, {1.0f, 1.0f}, color}}});
    }
}

} // namespace Engine
