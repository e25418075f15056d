/*
 * Shows the chest, tints its rays for the rarity and triggers its clip, which then drives the rest
 * through named messages. Those start the particles one by one and at last raise OnEnded.
 */
#include "progression/chests/LootBoxAnimation.h"

#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "engine/render/effects/ParticleSystem.h"
#include "progression/items/ItemAssets.h"

namespace Skyhaul {
namespace {

constexpr int Open = Engine::HashOf("Open");

// Replaces red, green and blue only, so each system keeps the transparency it was set up with.
void TintKeepingAlpha(Engine::ParticleSystem& particles, const Engine::Color& color) {
    particles.SetStartColor({Engine::Vec3(color), particles.StartColor().a});
}

} // namespace

void LootBoxAnimation::Describe(Engine::Fields& fields) {
    fields("_animator", _animator);
    fields("_dropParticle", _dropParticle);
    fields("_lightRaysParticle", _lightRaysParticle);
    fields("_lightRaysGlowParticle", _lightRaysGlowParticle);
    fields("_glowRaysParticle", _glowRaysParticle);
    fields("_itemAssets", _itemAssets);
}

void LootBoxAnimation::Show(Rarity rarity) {
    Object().SetActive(true);
    _animator->SetTrigger(Open);
    SetGlow(rarity);
}

void LootBoxAnimation::Hide() {
    StopAllEfx();
    Object().SetActive(false);
}

void LootBoxAnimation::SetGlow(Rarity rarity) {
    const Engine::Color color = _itemAssets->GetRarityColorBright(rarity);
    _glowRaysParticle->SetStartColor(color);
    TintKeepingAlpha(*_lightRaysParticle, color);
    TintKeepingAlpha(*_lightRaysGlowParticle, color);
}

// The light rays' glow needs no call here, as it sits below the light rays and goes with them.
void LootBoxAnimation::StopAllEfx() {
    _glowRaysParticle->Stop();
    _dropParticle->Stop();
    _lightRaysParticle->Stop();
}

// The names must match the clip's events exactly, since others are ignored. Without
// "AnimationEnded" no listener learns that the chest has opened.
void LootBoxAnimation::OnMessage(std::string_view name) {
    if (name == "PlayDropEfx") _dropParticle->Play();
    if (name == "PlayGlowEfx") _glowRaysParticle->Play();
    if (name == "PlayLightRaysEfx") _lightRaysParticle->Play();
    if (name == "AnimationEnded") OnEnded.Raise();
}

} // namespace Skyhaul
