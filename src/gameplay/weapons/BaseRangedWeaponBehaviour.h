#pragma once

#include "gameplay/weapons/BaseGunBehaviour.h"
#include "gameplay/weapons/bullets/BulletPool.h"

namespace Engine {
class ParticleSystem;
}

namespace Skyhaul {

/// A gun: fires while the hero stands, faces his enemy and sees it. A kind adds what one shot is.
class BaseRangedWeaponBehaviour : public BaseGunBehaviour {
public:
    Skyhaul::WeaponType WeaponType() const override { return Skyhaul::WeaponType::Ranged; }

    void Initialise(CharacterBehaviour& hero) override;
    void GunUpdate() override;
    void Reload() override { _bulletPool.ReturnAll(); }
    void OnGunUnloaded() override { _bulletPool.Clear(); }
    void RecalculateDamage() override;

protected:
    /// A part's kick along one of its parent's axes, and its way back.
    struct Recoil {
        float distance; ///< Metres.
        float outTime;  ///< Seconds.
        float backTime;
        Engine::Vec3 axis = Engine::Forward;
    };

    /// The camera's, at each shot.
    struct Shake {
        float fadeTime; ///< Seconds, both in and out.
        float duration;
        float gain;
    };

    BaseRangedWeaponBehaviour(int itsPoolSize, Shake itsShake) : poolSize(itsPoolSize), shake(itsShake) {}

    void Describe(Engine::Fields& fields) override;
    void OnDestroy() override;

    virtual void Shoot() = 0; ///< The kind's own share of a shot: recoil, flash and bullets.
    virtual bool CanShoot() const;
    virtual bool IsEnemyInLineOfSight() const;

    bool IsPlayerMoving() const;
    /// Works out where the enemy is. False when that is neither ahead nor very near.
    bool TakeAim();
    void ShootIfInSight();

    void PlayRecoil(Engine::Transform& part, const Recoil& recoil);
    BaseBulletBehaviour& TakeBullet(const Engine::Quat& rotation);
    /// A plain bullet, flying the way the hero faces.
    BaseBulletBehaviour& FireBullet(float bulletDamage, float speed);
    float RollBulletDamage() const; ///< With the hero's multiplier once more, on top of that in the range.
    /// Turns a bullet about the vertical by a draw within a fan so many degrees wide.
    static void Scatter(BaseBulletBehaviour& bullet, float fan);

    Engine::Ref<Engine::Transform> shootPoint;
    Engine::Ref<Engine::ParticleSystem> shootParticleSystem;
    float bulletDisableTime = 0.0f;  ///< Seconds that a bullet lives.
    float _attackDelay = 0.0f;       ///< Seconds from one shot to the next.
    float _bulletSpreadAngle = 0.0f; ///< Degrees.

private:
    Engine::Vec3 SightOrigin() const;
    void CalculateShootDirection();
    bool IsEnemyWithinPermissibleAngle() const;
    bool IsEnemyCloseEnough() const;

    const int poolSize;
    const Shake shake;
    float permissibleAngle = 10.0f; ///< Degrees by which the hero may face past the enemy.
    float minDistanceToIgnoreAngleCheck =
        1.0f; ///< Metres; above the widest enemy's radius, as no ray sees it from inside.

    float _nextShootTime = 0.0f;
    Engine::Vec3 _shootDirection = Engine::Zero; ///< Level, from the hero to the enemy.
    BulletPool _bulletPool;
    Orvelle::TweenHandle _shootTweenCase;
};

} // namespace Skyhaul
