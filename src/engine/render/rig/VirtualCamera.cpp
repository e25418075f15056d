/*
 * Lists the enabled virtual cameras, picks the foremost, and works out its shot from its targets.
 * The brain tracks only the camera it has picked, so one that comes to the fore must snap, as its
 * anchor may be long out of date.
 */
#include "engine/render/rig/VirtualCamera.h"

#include "engine/content/Fields.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr float LagLeft = 0.01f; ///< After the damping time.

struct EnabledCameras {
    std::vector<VirtualCamera*> list;
};

} // namespace

void NoiseChannel::Describe(Fields& fields) {
    fields("amplitudeGain", amplitudeGain, AtLeast(0));
    fields("amplitude", amplitude, AtLeast(0));
    fields("frequency", frequency, AtLeast(0));
}

Vec2 NoiseChannel::OffsetAt(double seconds) const {
    // Waves whose lengths share no measure, so that the shake never seems to repeat.
    const auto wave = [&](double pitch) {
        return static_cast<float>(std::sin(2.0 * Pi * frequency * pitch * seconds));
    };
    // Two sines add up to at most 2, which the half brings back to 1: with an amplitude of 0.05
    // and a gain of 1, neither axis strays beyond 0.05 metres.
    return Vec2(wave(1.0) + wave(0.437), wave(1.171) + wave(0.613)) * (0.5f * amplitude * amplitudeGain);
}

void VirtualCamera::Describe(Fields& fields) {
    fields("priority", priority);
    fields("follow", follow);
    fields("lookAt", lookAt);
    fields("takesTargetPose", takesTargetPose);
    fields("offset", offset);
    fields("lookOffset", lookOffset);
    fields("damping", damping, AtLeast(0));
    fields("fieldOfView", fieldOfView, Between(1, 179));
    fields("blendTime", blendTime, AtLeast(0));
    fields("noise", noise);
}

void VirtualCamera::SetFollow(Transform* target) {
    follow = target;
}

void VirtualCamera::SetLookAt(Transform* target) {
    lookAt = target;
}

VirtualCamera* VirtualCamera::Foremost() {
    const auto& cameras = PerRun<EnabledCameras>().list;
    return cameras.empty() ? nullptr : *std::ranges::max_element(cameras, {}, &VirtualCamera::priority);
}

Shot VirtualCamera::Track(float seconds, bool snap) {
    Transform& own = GetTransform();
    if (follow && takesTargetPose) {
        own.SetPositionAndRotation(follow->Position(), follow->Rotation());
    } else {
        Vec3 lag = Zero;
        if (follow) {
            // The power makes damping independent of the frame rate: with 0.5 seconds of damping,
            // a step of 0.25 keeps 0.1 of the lag and two keep 0.01, as one step of 0.5 does. Zero
            // damping is caught before the division.
            const float kept = snap || damping <= 0.0f ? 0.0f : std::pow(LagLeft, seconds / damping);
            lag = (anchor - follow->Position()) * kept;
            // With the target at 10, the old anchor at 8 and 0.1 kept, the lag is -0.2 and the
            // anchor 9.8. The offset stays out of it, so a changed offset shows at once.
            anchor = follow->Position() + lag;
            own.SetPosition(anchor + offset);
        }
        // The aim lags with the position, so that following never turns the picture.
        if (lookAt) own.LookAt(lookAt->Position() + lag + lookOffset);
    }
    return {own.Position(), own.Rotation(), fieldOfView, noise.OffsetAt(Time::PreciseNow())};
}

void VirtualCamera::OnEnable() {
    PerRun<EnabledCameras>().list.push_back(this);
}

void VirtualCamera::OnDisable() {
    std::erase(PerRun<EnabledCameras>().list, this);
}

} // namespace Engine
