/*
 * Runs the firing sequence that the guns share: GunUpdate checks the hero and the cooldown, takes
 * aim, tests the line of sight and only then lets the kind's Shoot act. TakeAim stores the
 * direction that the angle, distance and sight tests read, so it has to come before ShootIfInSight
 * in the same step. A shot starts the cooldown, while a blocked view only marks the target
 * unreachable. Kinds build their Shoot from the bullet, recoil and scatter helpers at the end.
 */
#include "gameplay/weapons/BaseRangedWeaponBehaviour.h"

#include "engine/content/Fields.h"
#include "engine/physics/Physics.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Time.h"
#include "framework/audio/AudioController.h"
#include "framework/tween/TransformTweens.h"
#include "framework/utilities/Collections.h"
#include "gameplay/character/CharacterBehaviour.h"
#include "gameplay/character/CharacterMovement.h"
#include "gameplay/enemies/BaseEnemyBehaviour.h"
#include "gameplay/weapons/HeroDamage.h"
#include "gameplay/weapons/bullets/BaseBulletBehaviour.h"
#include "shell/camera/VirtualCameraCase.h"

namespace Skyhaul {

using namespace Engine;

namespace {

constexpr float SightRange = 300.0f;   ///< Metres.
constexpr std::size_t MostNearby = 16; ///< More colliders than fit within arm's length.

} // namespace

void BaseRangedWeaponBehaviour::Describe(Fields& fields) {
    BaseGunBehaviour::Describe(fields);
    fields("shootPoint", shootPoint);
    fields("shootParticleSystem", shootParticleSystem);
    fields("bulletDisableTime", bulletDisableTime, AtLeast(0));
    fields("permissibleAngle", permissibleAngle, Between(0, 180));
    fields("minDistanceToIgnoreAngleCheck", minDistanceToIgnoreAngleCheck, AtLeast(0));
}

void BaseRangedWeaponBehaviour::OnDestroy() {
    BaseGunBehaviour::OnDestroy();
    // The recoil's completion callback captures this weapon and the moving part, so it must not
    // outlive them.
    Orvelle::KillActive(_shootTweenCase);
}

void BaseRangedWeaponBehaviour::Initialise(CharacterBehaviour& hero) {
    _bulletPool.Create(Data().BulletPrefab(), poolSize);
    BaseGunBehaviour::Initialise(hero);
}

void BaseRangedWeaponBehaviour::RecalculateDamage() {
    BaseGunBehaviour::RecalculateDamage();
    _attackDelay = Data().AttackCooldown();
    _bulletSpreadAngle = Data().Spread();
}

void BaseRangedWeaponBehaviour::GunUpdate() {
    // The order matters: CanShoot confirms that a close enemy exists before TakeAim dereferences
    // it.
    if (CanShoot() && TakeAim()) ShootIfInSight();
}

bool BaseRangedWeaponBehaviour::CanShoot() const {
    return Hero().IsCloseEnemyFound() && !IsPlayerMoving() && _nextShootTime < Time::Now();
}

bool BaseRangedWeaponBehaviour::IsPlayerMoving() const {
    return Hero().Movement().IsMoving();
}

bool BaseRangedWeaponBehaviour::TakeAim() {
    CalculateShootDirection();
    return IsEnemyWithinPermissibleAngle() || IsEnemyCloseEnough();
}

void BaseRangedWeaponBehaviour::CalculateShootDirection() {
    const BaseEnemyBehaviour& closestEnemyBehaviour = *Hero().ClosestEnemyBehaviour();
    // Flattening drops the height difference, so a tall or low enemy changes neither the angle nor
    // the distance.
    _shootDirection = Flat(closestEnemyBehaviour.GetTransform().Position() - SightOrigin());
}

bool BaseRangedWeaponBehaviour::IsEnemyWithinPermissibleAngle() const {
    const Vec3 direction = Normalized(_shootDirection);
    const Vec3 forward = Hero().GetTransform().Forward();
    // The dot product keeps the limit below a right angle however wide permissibleAngle is set.
    // With a limit of 120, an enemy 100 degrees off passes the first test and fails the second.
    return Angle(direction, forward) <= permissibleAngle && glm::dot(direction, forward) > 0.0f;
}

bool BaseRangedWeaponBehaviour::IsEnemyCloseEnough() const {
    return Length(_shootDirection) <= minDistanceToIgnoreAngleCheck;
}

Vec3 BaseRangedWeaponBehaviour::SightOrigin() const {
    // Horizontally the hero's own position, vertically the muzzle's height, so the gun's sideways
    // offset from his body does not shift the aim.
    return Flat(Hero().GetTransform().Position()) + Up * shootPoint->Position().y;
}

bool BaseRangedWeaponBehaviour::IsEnemyInLineOfSight() const {
    // A ray that starts inside a collider misses it, so at this range an overlap test stands in.
    // Here an enemy in any direction counts, and obstacles in the sphere do not block.
    if (IsEnemyCloseEnough()) {
        std::array<Collider*, MostNearby> buffer{};
        const auto nearby = Physics::OverlapSphere(SightOrigin(), minDistanceToIgnoreAngleCheck, targetLayers, buffer);
        return std::ranges::any_of(nearby, [](const Collider* collider) { return IsOnEnemyLayer(*collider); });
    }
    // The mask takes in obstacles as well, so a hit alone proves nothing: a wall in front of the
    // enemy is a hit on another layer and gives false.
    const auto hit = Physics::Raycast(SightOrigin(), Normalized(_shootDirection), SightRange, targetLayers);
    return hit && IsOnEnemyLayer(*hit->collider);
}

void BaseRangedWeaponBehaviour::ShootIfInSight() {
    using namespace Orvelle::AudioController;
    // Leaves before the cooldown is set, so sight is tested again on the next step and the gun
    // fires as soon as the view clears.
    if (!IsEnemyInLineOfSight()) return Hero().SetTargetUnreachable();
    Hero().SetTargetActive();
    Shoot();
    Hero().OnGunShooted();
    Hero().MainCameraCase().Shake(shake.fadeTime, shake.fadeTime, shake.duration, shake.gain);
    PlaySoundRandomPitch(Orvelle::GetRandomItem(Data().AttackSounds()), characterVolume, false);
    // With a delay of 0.5, a shot at 12.0 allows the next on the first step later than 12.5.
    _nextShootTime = Time::Now() + _attackDelay;
}

void BaseRangedWeaponBehaviour::PlayRecoil(Transform& part, const Recoil& recoil) {
    // Copies backTime because callers pass a temporary Recoil that is gone when the first move
    // ends. The way back leads to local zero, so the part has to rest at its parent's origin.
    // Storing the second tween in the same handle lets either leg be killed.
    const auto settle = [this, &part, time = recoil.backTime] {
        _shootTweenCase = Orvelle::DOLocalMove(part, Zero, time);
    };
    // A new shot may come before the part has settled. The kick then starts from wherever the part
    // is, but its target is absolute, so repeated shots don't push the part farther and farther
    // back.
    Orvelle::KillActive(_shootTweenCase);
    _shootTweenCase =
        Orvelle::DOLocalMove(part, recoil.axis * -recoil.distance, recoil.outTime)->OnComplete({this, settle});
}

BaseBulletBehaviour& BaseRangedWeaponBehaviour::TakeBullet(const Quat& rotation) {
    return _bulletPool.Take(Hero().GetTransform().Position(), shootPoint->Position(), rotation);
}

BaseBulletBehaviour& BaseRangedWeaponBehaviour::FireBullet(float bulletDamage, float speed) {
    BaseBulletBehaviour& bullet = TakeBullet(Hero().GetTransform().Rotation());
    // Callers turn the returned bullet afterwards, so any spread is added to the hero's facing.
    bullet.Initialise(bulletDamage, speed, Hero().ClosestEnemyBehaviour(), true, bulletDisableTime, true, true);
    return bullet;
}

float BaseRangedWeaponBehaviour::RollBulletDamage() const {
    // With no power and a multiplier of 2, a base of 10 stands as 20 in the range and leaves here
    // as 40.
    return RollDamage() * Hero().Stats().BulletDamageMultiplier();
}

void BaseRangedWeaponBehaviour::Scatter(BaseBulletBehaviour& bullet, float fan) {
    // The fan is the full width: 10 gives a turn between -5 and 5 degrees.
    bullet.GetTransform().Rotate(Up, Random::Range(-fan / 2.0f, fan / 2.0f));
}

} // namespace Skyhaul
