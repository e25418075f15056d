#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "framework/tween/TweenCase.h"
#include "gameplay/weapons/WeaponData.h"
#include "gameplay/weapons/WeaponType.h"

namespace Engine {
struct AnimationClip;
}

namespace Skyhaul {

class BaseCharacterGraphics;
class CharacterBehaviour;

/// The weapon in the hero's hands, gun or blade. It decides by itself when to attack his closest enemy.
class BaseGunBehaviour : public Engine::Component {
public:
    virtual Skyhaul::WeaponType WeaponType() const = 0;

    /// Called again whenever the hero's power changes.
    virtual void Initialise(CharacterBehaviour& hero);
    virtual void InitialiseCharacter(BaseCharacterGraphics& graphics);
    virtual void OnLevelLoaded() {}
    virtual void GunUpdate() {}     ///< Every physics step, unless the hero rides.
    virtual void Reload() {}        ///< Calls back whatever is still in the air.
    virtual void OnGunUnloaded() {} ///< Before the hero destroys it.
    virtual void PlaceGun(BaseCharacterGraphics& graphics);
    virtual void SetGraphicsState(bool state);
    virtual void RecalculateDamage();
    virtual void PlayBounceAnimation();

    void UpdateHandRig(); ///< Puts the hero's hands on the grips.
    void PlayUpgradeParticle() {}
    const Engine::Asset<Engine::AnimationClip>& GetShootAnimationClip() const { return characterShootAnimation; }

    Orvelle::DuoInt Damage() const { return damage; }
    void SetDamage(Orvelle::DuoInt range) { damage = range; }
    void SetDamage(int minDamage, int maxDamage) { damage = {minDamage, maxDamage}; }

protected:
    void Describe(Engine::Fields& fields) override;
    void OnDestroy() override;

    /// The mount on the hero's body that this kind of weapon hangs on.
    virtual Engine::Transform& Holder(const BaseCharacterGraphics& graphics) const = 0;

    const WeaponData& Data() const { return *data; }
    CharacterBehaviour& Hero() const;
    float RollDamage() const { return static_cast<float>(damage.Random()); }

    Engine::LayerMask targetLayers; ///< What a blade strikes; what a gun sees, obstacles included.

private:
    Engine::Asset<Engine::AnimationClip> characterShootAnimation;
    Engine::Asset<Engine::AnimationClip> characterIdleAnimation;
    Engine::Ref<Engine::Transform> leftHandHolder;
    Engine::Ref<Engine::Transform> rightHandHolder;
    Engine::Ref<Engine::SceneObject> graphicsObject;
    Engine::Asset<WeaponData> data;

    Engine::Ref<CharacterBehaviour> characterBehaviour;
    Orvelle::DuoInt damage;
    Engine::Ref<Engine::Transform> leftHandRigTarget;
    Engine::Ref<Engine::Transform> rightHandRigTarget;
    Orvelle::TweenHandle bounceTweenCase;
};

} // namespace Skyhaul
