/*
 * Ties one clip's playback to its AudioSource, so a caller can stop, fade or time it. Play, Stop
 * and both fades pass straight to that source, while OnComplete runs a timer beside it whose
 * handle Stop cancels. The custom variant refuses to play without a clip and leaves its release to
 * AudioController.
 */
#include "framework/audio/AudioCase.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "framework/audio/AudioController.h"
#include "framework/tween/SceneTweens.h"
#include "framework/tween/Tween.h"

namespace Orvelle {
namespace {

// Takes the callback by value, so the coroutine keeps its own copy while it waits.
Engine::Routine CallAfter(float seconds, AudioCase::AudioCallback callback) {
    co_await Engine::Seconds(seconds);
    callback();
}

} // namespace

AudioCase::AudioCase(Engine::AudioSource& itsSource, AudioType itsType) : source(&itsSource), type(itsType) {}

void AudioCase::Play() {
    source->Play();
}

void AudioCase::Stop() {
    source->Stop();
    // Without this, the completion callback would still run after the clip was cut short.
    Tween::StopCustomCoroutine(endCoroutine);
}

AudioCase& AudioCase::OnComplete(AudioCallback onAudioEnded) {
    // With no clip there is no length to wait for, so the callback is dropped and never runs.
    if (source->Clip())
        endCoroutine = Tween::InvokeCoroutine(CallAfter(source->Clip()->Length(), std::move(onAudioEnded)));
    return *this;
}

void AudioCase::FadeOut(float value, float time, bool stop) {
    const TweenHandle fade = DOVolume(*source, value, time);
    if (stop) fade->OnComplete({source.Get(), &Engine::AudioSource::Stop});
}

void AudioCase::FadeIn(float value, float time) {
    DOVolume(*source, value, time);
}

void AudioCaseCustom::Play() {
    if (!Source()->Clip()) return Engine::Log::Error("Audio clip is null");
    AudioCase::Play();
}

void AudioCaseCustom::Play(Clip clip) {
    Source()->SetClip(std::move(clip));
    Play();
}

void AudioCaseCustom::SetSourceTypeDefaultSettings(AudioType newType) {
    AudioController::SetSourceDefaultSettings(*Source(), newType);
}

void AudioCaseCustom::ReleaseCustomSource(float fadeTime) {
    AudioController::ReleaseCustomSource(*this, fadeTime);
}

} // namespace Orvelle
