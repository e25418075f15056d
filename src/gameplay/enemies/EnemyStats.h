#pragma once

#include "framework/utilities/Duo.h"

namespace Engine {
class Fields;
}

namespace Skyhaul {

/// One enemy's numbers. Health and damage are authored as base values, and scaled in place by the zone's level.
class EnemyStats {
public:
    void Describe(Engine::Fields& fields);

    float Hp() const { return hp; }
    int Level() const { return level; }
    int ExperienceForKill() const { return experienceForKill; }
    Orvelle::DuoInt Damage() const { return damage; }
    float MoveSpeed() const { return moveSpeed; }
    float AngularSpeed() const { return angularSpeed; }
    float Acceleration() const { return acceleration; }
    float PreferedDistanceToPlayer() const { return preferedDistanceToPlayer; }
    float HitTextOffsetY() const { return hitTextOffsetY; }
    float HitTextOffsetForward() const { return hitTextOffsetForward; }

    void SetLevel(int value) { level = value; }
    void SetHealth(int value) { hp = static_cast<float>(value); }
    void SetDamage(Orvelle::DuoInt value) { damage = value; }

private:
    float hp = 0.0f;
    int level = 0;
    int experienceForKill = 0;
    Orvelle::DuoInt damage;
    float moveSpeed = 0.0f;                ///< Metres a second.
    float angularSpeed = 0.0f;             ///< Degrees a second.
    float acceleration = 0.0f;             ///< Metres a second squared.
    float preferedDistanceToPlayer = 0.0f; ///< Where a chase stops.
    float hitTextOffsetY = 2.5f;           ///< Height of the damage number.
    float hitTextOffsetForward = 0.0f;
};

} // namespace Skyhaul
