#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace Engine {
class AudioClip;
class AudioSource;
} // namespace Engine

namespace Skyhaul {

/// Sounds the chest's fall, its landing and its bursting, on the events of its clip.
class LootBoxSound final : public Engine::Component {
private:
    void Describe(Engine::Fields& fields) override;
    void OnMessage(std::string_view name) override;
    void Play(const Engine::Asset<Engine::AudioClip>& clip);

    Engine::Asset<Engine::AudioClip> _clipsStart;
    Engine::Asset<Engine::AudioClip> _clipHit;
    Engine::Asset<Engine::AudioClip> _clipOpened;
    Engine::Ref<Engine::AudioSource> _audioSource;
};

} // namespace Skyhaul
