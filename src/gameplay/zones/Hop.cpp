#include "gameplay/zones/Hop.h"

#include "engine/content/Fields.h"
#include "engine/scene/Time.h"

namespace Skyhaul {
namespace {

constexpr float Swell = 0.5f; ///< How much larger it is at the top of the arc.

} // namespace

void Hop::Describe(Engine::Fields& fields) {
    fields("duration", duration);
    fields("height", height);
}

void Hop::Play() {
    start = GetTransform().Position();
    elapsed = 0.0f;
    SetEnabled(true);
}

void Hop::LateUpdate() {
    elapsed += Engine::Time::Delta();
    if (elapsed >= duration) return SetEnabled(false);

    const float progress = elapsed / duration;
    const float lift = 4.0f * progress * (1.0f - progress);
    Engine::Transform& body = GetTransform();
    body.SetLocalPose(Engine::Zero, Engine::Euler(360.0f * progress, 0.0f, 0.0f), Engine::One * (1.0f + Swell * lift));
    body.SetPosition(Engine::Lerp(start, body.Position(), progress) + Engine::Up * (height * lift));
}

void Hop::OnDisable() {
    elapsed = duration;
    GetTransform().SetLocalPose(Engine::Zero, Engine::NoRotation, Engine::One);
}

} // namespace Skyhaul
