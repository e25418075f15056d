/*
 * Shakes a virtual camera by tweening the amplitude of its noise channel in three stages: fade in,
 * hold, fade out. Each stage starts the next and stores its handle in the same field, so a new
 * shake can stop whichever is running. Initialise must come first, as it fetches the channel.
 */
#include "shell/camera/VirtualCameraCase.h"

#include "engine/content/Fields.h"
#include "engine/render/rig/VirtualCamera.h"
#include "framework/tween/Tween.h"
#include "shell/settings/Settings.h"

namespace Skyhaul {

void VirtualCameraCase::Describe(Engine::Fields& fields) {
    fields("cameraType", cameraType);
    fields("virtualCamera", virtualCamera);
}

void VirtualCameraCase::Initialise() {
    noise = &virtualCamera->Noise();
}

void VirtualCameraCase::Shake(float fadeInTime, float fadeOutTime, float duration, float gain) {
    if (!Settings::Screenshake()) return;
    Orvelle::KillActive(shakeTweenCase);
    // A gain of 0.5 therefore peaks at an amplitude of 1.
    const float peak = 2.0f * gain;
    // The callbacks keep `this`, so the object must stay in place while a shake runs.
    const auto fadeOut = [=, this] { shakeTweenCase = FadeAmplitude(peak, 0.0f, fadeOutTime); };
    const auto hold = [=, this] {
        if (duration <= 0.0f) return fadeOut();
        shakeTweenCase = Orvelle::Tween::DelayedCall(duration, {virtualCamera.Get(), fadeOut});
    };
    shakeTweenCase = FadeAmplitude(0.0f, peak, fadeInTime)->OnComplete({virtualCamera.Get(), hold});
}

Orvelle::TweenHandle VirtualCameraCase::FadeAmplitude(float from, float to, float seconds) {
    const auto apply = [this](float amplitude) { noise->amplitudeGain = amplitude; };
    return Orvelle::Tween::DoFloat(from, to, seconds, {virtualCamera.Get(), apply});
}

} // namespace Skyhaul
