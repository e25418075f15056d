#pragma once

#include "engine/content/Asset.h"
#include "framework/utilities/Duo.h"

#include <vector>

namespace Engine {
class AudioClip;
class Fields;
class Template;
} // namespace Engine

namespace Skyhaul {

/// A weapon's templates, sounds and numbers: one file under `tuning/weapons/`.
class WeaponData {
public:
    const Engine::Asset<Engine::Template>& WeaponPrefab() const { return weaponPrefab; }
    const Engine::Asset<Engine::Template>& BulletPrefab() const { return bulletPrefab; }
    const Engine::Asset<Engine::Template>& ModelPrefab() const { return modelPrefab; }
    const std::vector<Engine::Asset<Engine::AudioClip>>& AttackSounds() const { return attackSounds; }
    float SoundDelay() const { return soundDelay; }
    float PowerScalingFactor() const { return powerScalingFactor; }
    Orvelle::DuoInt Damage() const { return damage; }
    float AttackRadius() const { return attackRadius; }
    float AttackCooldown() const { return attackCooldown; }
    float Spread() const { return spread; }
    int Power() const { return power; }
    Orvelle::DuoInt BulletsPerShot() const { return bulletsPerShot; }
    Orvelle::DuoFloat BulletSpeed() const { return bulletSpeed; }

    void Describe(Engine::Fields& fields);

private:
    Engine::Asset<Engine::Template> weaponPrefab;
    Engine::Asset<Engine::Template> bulletPrefab;
    Engine::Asset<Engine::Template> modelPrefab;                ///< For display only.
    std::vector<Engine::Asset<Engine::AudioClip>> attackSounds; ///< Each attack draws one.
    float soundDelay = 0.0f;                                    ///< Seconds from the start of a swing to its sound.
    float powerScalingFactor = 0.1f;                            ///< Share of the damage that a point of power adds.
    Orvelle::DuoInt damage;
    float attackRadius = 0.0f;   ///< Metres.
    float attackCooldown = 0.0f; ///< Seconds.
    float spread = 0.0f;         ///< Degrees.
    int power = 0;               ///< A rating only: the damage grows with the hero's power.
    Orvelle::DuoInt bulletsPerShot{1, 1};
    Orvelle::DuoFloat bulletSpeed; ///< Metres a second.
};

} // namespace Skyhaul
