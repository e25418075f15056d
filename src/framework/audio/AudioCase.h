#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Routine.h"
#include "framework/audio/AudioSettings.h"

namespace Engine {
class AudioSource;
}

namespace Orvelle {

enum class AudioType { Music, Sound };

/// The handle of one played clip.
class AudioCase {
public:
    using AudioCallback = Engine::Callback<>;

    AudioCase(Engine::AudioSource& itsSource, AudioType itsType);
    virtual ~AudioCase() = default;

    virtual void Play();
    void Stop();
    /// Calls back after the clip's length, counted from now.
    AudioCase& OnComplete(AudioCallback onAudioEnded);
    void FadeOut(float value, float time, bool stop);
    void FadeIn(float value, float time);

    Engine::AudioSource* Source() const { return source; }
    AudioType Type() const { return type; }

private:
    Engine::Ref<Engine::AudioSource> source;
    AudioType type;
    Engine::RoutineHandle endCoroutine;
};

/// A clip on a source of its own, outside the four shared ones.
class AudioCaseCustom final : public AudioCase {
public:
    AudioCaseCustom(Engine::AudioSource& itsSource, bool releasedWithAll)
        : AudioCase(itsSource, AudioType::Sound), autoRelease(releasedWithAll) {}

    void Play() override;
    void Play(Clip clip);
    void SetSourceTypeDefaultSettings(AudioType newType);
    void ReleaseCustomSource(float fadeTime = 0.0f);

    bool AutoRelease() const { return autoRelease; }

private:
    bool autoRelease;
};

} // namespace Orvelle
