/*
 * Draws a leap on a child object while its parent moves on its own. Play notes the starting point
 * and enables the component, LateUpdate draws each frame of the arc, and OnDisable puts the object
 * back at rest on its parent.
 */
#include "gameplay/zones/Hop.h"

#include "engine/content/Fields.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"

namespace Skyhaul {
namespace {

constexpr float Swell = 0.5f; ///< How much larger it is at the top of the arc.
constexpr Engine::Color Glow{0.62f, 0.6f, 0.25f, 1.0f};

} // namespace

void Hop::Describe(Engine::Fields& fields) {
    fields("duration", duration, Engine::AtLeast(0));
    fields("height", height, Engine::AtLeast(0));
    fields("glowing", glowing);
}

void Hop::Play() {
    start = GetTransform().Position();
    elapsed = 0.0f;
    SetEnabled(true);
}

void Hop::LateUpdate() {
    elapsed += Engine::Time::Delta();
    // Leaving here also keeps a duration of 0 out of the division below.
    if (elapsed >= duration) return SetEnabled(false);

    const float progress = elapsed / duration;
    // A parabola that is 0 at both ends and 1 halfway; a quarter of the way gives 0.75.
    const float lift = 4.0f * progress * (1.0f - progress);
    Show(lift, Engine::Euler(360.0f * progress, 0.0f, 0.0f));
    // Show has just set the local position to zero, so Position() is now the parent's place. The
    // blend from the start therefore ends on the parent even while it moves.
    GetTransform().SetPosition(Engine::Lerp(start, GetTransform().Position(), progress) + Engine::Up * (height * lift));
}

void Hop::OnDisable() {
    elapsed = duration;
    Show(0.0f, Engine::NoRotation);
}

void Hop::Show(float lift, const Engine::Quat& tumble) {
    GetTransform().SetLocalPose(Engine::Zero, tumble, Engine::One * (1.0f + Swell * lift));
    if (!glowing) return;
    glow.SetColor(Engine::Property::Emission, Glow * lift);
    glowing->SetPropertyBlock(glow);
}

} // namespace Skyhaul
