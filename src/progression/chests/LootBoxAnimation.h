#pragma once

#include "engine/content/Asset.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "progression/items/Rarity.h"

namespace Engine {
class Animator;
class ParticleSystem;
} // namespace Engine

namespace Skyhaul {

class ItemAssets;

/// The chest itself: it falls, shakes and bursts open in rays of the rarity's colour. Its clip's events cue the
/// effects.
class LootBoxAnimation final : public Engine::Component {
public:
    void Show(Rarity rarity);
    void Hide();
    void SetGlow(Rarity rarity);
    void StopAllEfx();

    Engine::Event<> OnEnded;

private:
    void Describe(Engine::Fields& fields) override;
    void OnMessage(std::string_view name) override;

    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::ParticleSystem> _dropParticle;
    Engine::Ref<Engine::ParticleSystem> _lightRaysParticle;
    Engine::Ref<Engine::ParticleSystem> _lightRaysGlowParticle; ///< Below the light rays, and played with them.
    Engine::Ref<Engine::ParticleSystem> _glowRaysParticle;
    Engine::Asset<ItemAssets> _itemAssets;
};

} // namespace Skyhaul
