/*
 * Plays one clip for each of three named messages, all through a single audio source, so a new
 * sound takes over the source from the one before.
 */
#include "progression/chests/LootBoxSound.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Fields.h"
#include "engine/core/Log.h"

namespace Skyhaul {

void LootBoxSound::Describe(Engine::Fields& fields) {
    fields("_clipsStart", _clipsStart);
    fields("_clipHit", _clipHit);
    fields("_clipOpened", _clipOpened);
    fields("_audioSource", _audioSource);
}

void LootBoxSound::OnMessage(std::string_view name) {
    if (name == "PlayStartSound") Play(_clipsStart);
    if (name == "PlayHitSound") Play(_clipHit);
    if (name == "PlayOpenedSound") Play(_clipOpened);
}

void LootBoxSound::Play(const Engine::Asset<Engine::AudioClip>& clip) {
    // A missing clip is logged and leaves the source as it was, so the animation goes on in
    // silence.
    if (!clip) return Engine::Log::Warning("Attempted to play a sound, but the clip is null");
    _audioSource->SetClip(clip);
    _audioSource->SetPitch(1.0f);
    _audioSource->Play();
}

} // namespace Skyhaul
