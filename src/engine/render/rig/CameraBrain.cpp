/*
 * Once a frame the enabled brain picks the foremost virtual camera, lets it move, and copies the
 * resulting shot to its own transform and to the Camera beside it. When the pick changes, the last
 * shot shown is frozen and mixed with the new camera's moving one until the blend time is up.
 */
#include "engine/render/rig/CameraBrain.h"

#include "engine/core/PerRun.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

struct EnabledBrain {
    Ref<CameraBrain> brain;
};

Shot Between(const Shot& from, const Shot& to, float share) {
    return {Lerp(from.position, to.position, share), Slerp(from.rotation, to.rotation, share),
            Lerp(from.fieldOfView, to.fieldOfView, share), to.shake * share};
}

} // namespace

void CameraBrain::Step() {
    if (CameraBrain* brain = PerRun<EnabledBrain>().brain) brain->Drive(Time::Delta());
}

void CameraBrain::OnEnable() {
    PerRun<EnabledBrain>().brain = this;
    live = nullptr;
}

void CameraBrain::OnDisable() {
    if (auto& enabled = PerRun<EnabledBrain>().brain; enabled == this) enabled = nullptr;
}

void CameraBrain::Drive(float seconds) {
    VirtualCamera* foremost = VirtualCamera::Foremost();
    if (!foremost) return;
    const bool changed = foremost != live;
    if (changed) {
        // This may itself be a mixture, so a change in the middle of a blend goes on from the
        // position on screen.
        blendStart = shown;
        blendTime = live ? std::max(live->BlendTime(), foremost->BlendTime()) : 0.0f;
        blendElapsed = 0.0f;
        live = foremost;
    }
    blendElapsed = std::min(blendElapsed + seconds, blendTime);
    shown = foremost->Track(seconds, changed);
    // A cut has a blend time of 0 and never gets here; smoothstep needs edges that differ.
    if (IsBlending()) shown = Between(blendStart, shown, glm::smoothstep(0.0f, blendTime, blendElapsed));
    Show();
}

void CameraBrain::Show() const {
    GetTransform().SetPositionAndRotation(shown.position + shown.rotation * Vec3(shown.shake, 0.0f), shown.rotation);
    if (auto* camera = GetComponent<Camera>()) camera->SetFieldOfView(shown.fieldOfView);
}

} // namespace Engine
