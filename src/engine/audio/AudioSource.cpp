/*
 * Drives a `Voice` from a component's settings while keeping its own count of the time played.
 * `Play` makes the voice on first use, `LateUpdate` passes it the current settings each frame, and
 * the count, not the device, decides when the clip is over.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/content/ComponentTypes.h"
#include "engine/content/Fields.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Points at its own silent device until `StartAudio` names another.
struct Output {
    SilentAudioDevice silence;
    AudioDevice* device = &silence;
};

} // namespace

void AudioSource::Play() {
    if (!clip || !IsActiveAndEnabled()) return Stop();
    if (!voice) voice = PerRun<Output>().device->MakeVoice();
    voice->Play(clip, VoiceSettings());
    playing = true;
    position = 0.0f;
    startFrame = Time::FrameCount();
}

void AudioSource::Stop() {
    // `playing` is set only once there is a voice, so the pointer holds here. A clip that ended by
    // itself is no longer playing, and its last sounds are not cut off.
    if (std::exchange(playing, false)) voice->Stop();
}

void AudioSource::SetClip(Asset<AudioClip> value) {
    if (value != clip) Stop();
    clip = std::move(value);
}

void AudioSource::SetVolume(float value) {
    volume = std::clamp(value, 0.0f, 1.0f);
}

void AudioSource::Describe(Fields& fields) {
    fields("clip", clip);
    fields("outputGroup", outputGroup);
    fields("volume", volume, Share);
    fields("pitch", pitch, Above(0));
    fields("loop", loop);
    fields("playOnAwake", playOnAwake);
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::LateUpdate() {
    if (!playing) return;
    const Voice::Settings settings = VoiceSettings();
    voice->Update(settings);

    // A frame's time passed before the frame, so none of it counts for a clip that began in it.
    if (Time::FrameCount() != startFrame) position += Time::UnscaledDelta() * settings.pitch;
    if (position < clip->Length()) return;
    if (loop) {
        // Keeps the overshoot: 3.05 seconds into a clip of 3 becomes 0.05.
        position = std::fmod(position, clip->Length());
    } else {
        playing = false; // The device runs a little behind, and is left to ring out.
    }
}

Voice::Settings AudioSource::VoiceSettings() const {
    // The group's gain is read afresh each time, so a change in the mixer reaches sounds that
    // already play.
    return {.gain = volume * (outputGroup ? outputGroup->Gain() : 1.0f), .pitch = std::max(pitch, 0.0f), .loop = loop};
}

void StartAudio(AudioDevice* device) {
    ComponentTypes::Register<AudioListener, AudioSource>();
    if (device) PerRun<Output>().device = device;
}

} // namespace Engine
