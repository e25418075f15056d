/*
 * Plays sounds and music through AudioSource components that sit on one target object, with all
 * bookkeeping in a State reached through Service(). Shared playback runs from HandOutSource
 * through Start into the active list of its type. Custom playback takes a spare source and lists
 * its case until release returns the source to the spares. Init has to come first, since new
 * sources are created on the target it stores. Stopping or releasing silences a source and drops
 * it from its list, at once or when a volume fade ends.
 */
#include "framework/audio/AudioController.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/platform/Vibration.h"
#include "engine/scene/SceneObject.h"
#include "framework/tween/SceneTweens.h"
#include "framework/utilities/Collections.h"

#include <deque>

namespace Orvelle::AudioController {

using Engine::AudioSource;

namespace {

using Sources = std::vector<Engine::Ref<AudioSource>>;

struct State {
    // Starts as an empty settings object instead of null, so Sounds() can be read before Init.
    Engine::Asset<AudioSettings> settings = std::make_shared<AudioSettings>();
    Engine::Ref<Engine::SceneObject> targetObject;
    Engine::Ref<Engine::AudioListener> audioListener;
    std::vector<Clip> musicAudioClips;
    Sources audioSources;
    std::deque<std::uint8_t> audioSourceQueue; ///< Every hand-out, as an index into `audioSources`.
    Sources activeSounds;
    Sources activeMusic;
    Sources customSources; ///< The spare ones.
    // Shares ownership of each custom case until its release, so a caller may drop its own pointer
    // while the clip plays.
    std::vector<std::shared_ptr<AudioCaseCustom>> activeCustomSourcesCases;
    std::function<bool()> vibrate = [] { return true; };
};

State& Service() {
    return Engine::PerRun<State>();
}

AudioSource& CreateAudioSource() {
    auto& source = Service().targetObject->AddComponent<AudioSource>();
    SetSourceDefaultSettings(source, AudioType::Sound);
    return source;
}

/// The first idle source; when all are busy, the one of the oldest hand-out on record.
AudioSource& HandOutSource() {
    State& service = Service();
    // With sources 0 and 1 playing and 2 idle, the index is 2. With all four playing it equals the
    // size, 4, and the front of the queue decides instead: a front of 1 is popped, reused and
    // pushed to the back as the newest hand-out.
    auto index = static_cast<std::uint8_t>(std::ranges::find_if_not(service.audioSources, &AudioSource::IsPlaying) -
                                           service.audioSources.begin());
    if (index == service.audioSources.size() && !service.audioSourceQueue.empty()) {
        index = service.audioSourceQueue.front();
        service.audioSourceQueue.pop_front();
    }
    service.audioSourceQueue.push_back(index);
    AudioSource& source = *service.audioSources.at(index);
    // A source taken over while busy is cut off here, before its new clip is set.
    source.Stop();
    return source;
}

// The defaults go in first because they reset the volume to 1, which would otherwise overwrite the
// caller's value. They leave the pitch alone, so an empty `pitch` keeps whatever the source had
// before. A null clip is logged, but the remaining steps still run.
AudioSource& Start(AudioSource& source, AudioType type, const Clip& clip, float volume, std::optional<float> pitch) {
    if (!clip) Engine::Log::Error("[AudioController]: Audio clip is null");
    SetSourceDefaultSettings(source, type);
    source.SetClip(clip);
    source.SetVolume(volume);
    if (pitch) source.SetPitch(*pitch);
    source.Play();
    return source;
}

AudioSource& StartShared(AudioType type, const Clip& clip, float volume, std::optional<float> pitch) {
    AudioSource& source = Start(HandOutSource(), type, clip, volume, pitch);
    Sources& active = type == AudioType::Sound ? Service().activeSounds : Service().activeMusic;
    // A source that is handed out again can still be listed from its last use, and a second entry
    // would outlive a stop that is meant to remove it.
    if (!Has(active, &source)) active.emplace_back(&source);
    return source;
}

void Silence(AudioSource& source) {
    source.Stop();
    source.SetClip(nullptr);
}

// Ignores a source that is not in the given list. With a fade, the source stays listed until the
// volume reaches 0, and only then is it erased and stopped. The callback captures both by
// reference, so the list must be one of those in State, not a local copy.
void StopListed(Sources& active, AudioSource& source, float fadeTime) {
    if (!Has(active, &source)) return;
    if (fadeTime == 0.0f) {
        Silence(source);
        std::erase(active, &source);
        return;
    }
    DOVolume(source, 0.0f, fadeTime)->OnComplete([&active, &source] {
        std::erase(active, &source);
        source.Stop();
    });
}

void ReleaseAll(Sources& active) {
    for (; !active.empty(); active.pop_back()) Silence(*active.back());
}

// Matches by address, so a copy of a listed case is not found.
auto FindCustom(const AudioCaseCustom* audioCase) {
    return std::ranges::find(Service().activeCustomSourcesCases, audioCase, &std::shared_ptr<AudioCaseCustom>::get);
}

} // namespace

// Takes effect once: while a target is set, a further call only logs. A null settings asset
// returns before anything is stored, so a later call with valid settings can still succeed.
void Init(const Engine::Asset<AudioSettings>& settings, Engine::SceneObject& target) {
    State& service = Service();
    if (service.targetObject) return Engine::Log::Info("[Audio Controller]: Module already exists!");
    if (!settings) {
        return Engine::Log::Error("[AudioController]: Audio Settings is NULL! "
                                  "Please assign audio settings scriptable on Audio Controller script.");
    }
    // Target and settings must be stored before the loop below, because CreateAudioSource adds to
    // the target and reads the mixer group from the settings.
    service.targetObject = &target;
    service.settings = settings;
    service.musicAudioClips = settings->Music().Clips();
    service.audioSources.clear();
    for (int count = 0; count < AUDIO_SOURCES_AMOUNT; ++count) service.audioSources.emplace_back(&CreateAudioSource());
}

const Orvelle::Sounds& Sounds() {
    return Service().settings->Sounds();
}

void CreateAudioListener() {
    if (Service().audioListener) return;
    Service().audioListener = &Engine::SceneObject::Create("[AUDIO LISTENER]").AddComponent<Engine::AudioListener>();
}

void SetSourceDefaultSettings(AudioSource& source, AudioType type) {
    source.SetPlayOnAwake(false);
    source.SetLoop(type == AudioType::Music);
    source.SetVolume(1.0f);
    source.SetOutputGroup(Service().settings->SfxGroup());
}

void PlaySound(const Clip& clip, float volumePercentage, float pitch) {
    StartShared(AudioType::Sound, clip, volumePercentage, pitch);
}

void PlaySoundRandomPitch(const Clip& clip, float volumePercentage, bool randomPitch) {
    // The random range moves the pitch by at most 5 percent either way, so repeats of one clip
    // differ slightly.
    PlaySound(clip, volumePercentage, randomPitch ? Engine::Random::Range(0.95f, 1.05f) : 1.0f);
}

void PlayClick() {
    PlaySound(Sounds().clickUI, uiVolume);
}

void PlayMusic(const Clip& clip, float volumePercentage) {
    StartShared(AudioType::Music, clip, volumePercentage, std::nullopt);
}

void PlayRandomMusic() {
    if (!Service().musicAudioClips.empty()) PlayMusic(GetRandomItem(Service().musicAudioClips));
}

std::shared_ptr<AudioCase> PlaySmartMusic(const Clip& clip, float volumePercentage, float pitch) {
    return std::make_shared<AudioCase>(StartShared(AudioType::Music, clip, volumePercentage, pitch), AudioType::Music);
}

std::shared_ptr<AudioCaseCustom> PlayCustomSound(const Clip& clip, float volumePercentage, float pitch,
                                                 bool autoRelease) {
    Sources& spares = Service().customSources;
    // The pool of spares grows only when it is empty, so the number of custom sources follows the
    // highest number in use at one time.
    if (spares.empty()) spares.emplace_back(&CreateAudioSource());
    AudioSource& source = Start(*spares.front(), AudioType::Sound, clip, volumePercentage, pitch);
    spares.erase(spares.begin());
    return Service().activeCustomSourcesCases.emplace_back(std::make_shared<AudioCaseCustom>(source, autoRelease));
}

void StopStream(const AudioCase& audioCase, float fadeTime) {
    (audioCase.Type() == AudioType::Sound ? StopSound : StopMusic)(*audioCase.Source(), fadeTime);
}

// The overload is picked by the static type. A custom case passed as a plain AudioCase& goes to
// the other one, which looks in the shared lists and not among the custom cases.
void StopStream(const AudioCaseCustom& audioCase, float fadeTime) {
    ReleaseCustomSource(audioCase, fadeTime);
}

void StopSound(AudioSource& source, float fadeTime) {
    StopListed(Service().activeSounds, source, fadeTime);
}

void StopMusic(AudioSource& source, float fadeTime) {
    StopListed(Service().activeMusic, source, fadeTime);
}

// Does nothing for a case that is no longer listed, so releasing the same case twice cannot put
// its source among the spares twice.
void ReleaseCustomSource(const AudioCaseCustom& audioCase, float fadeTime) {
    auto& active = Service().activeCustomSourcesCases;
    const auto listed = FindCustom(&audioCase);
    AudioSource* source = audioCase.Source();
    if (!source || listed == active.end()) return;
    if (fadeTime == 0.0f) {
        Silence(*source);
        Service().customSources.emplace_back(source);
        // The erase comes last because the list may hold the final owner of `audioCase`, which is
        // gone after this line.
        active.erase(listed);
    } else {
        // The lambda holds a shared pointer, so the case lives until the fade ends. It then calls
        // back in with a fade time of 0, which takes the immediate branch.
        DOVolume(*source, 0.0f, fadeTime)->OnComplete([fading = *listed] { ReleaseCustomSource(*fading); });
    }
}

void ReleaseMusic() {
    ReleaseAll(Service().activeMusic);
}

void ReleaseSounds() {
    ReleaseAll(Service().activeSounds);
}

void ReleaseCustomStreams() {
    const auto& active = Service().activeCustomSourcesCases;
    // Runs from the back because an immediate release erases the current entry. Going forward, the
    // next case would slide into the freed slot and be skipped.
    for (std::size_t index = active.size(); index-- > 0;) {
        if (active[index]->AutoRelease()) ReleaseCustomSource(*active[index]);
    }
}

void ReleaseStreams() {
    ReleaseMusic();
    ReleaseSounds();
    ReleaseCustomStreams();
}

// The function is stored and asked again at each tap, so a change of the player's setting counts
// without another call here. It must not be empty, since calling an empty std::function throws.
void SetVibrationSetting(std::function<bool()> isOn) {
    Service().vibrate = std::move(isOn);
}

void TapPopVibrate() {
    if (Service().vibrate()) Engine::Vibration::Pop();
}

void TapPeekVibrate() {
    if (Service().vibrate()) Engine::Vibration::Peek();
}

} // namespace Orvelle::AudioController
