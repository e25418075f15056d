#include "playtest/bot/Legs.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Transform.h"
#include "framework/utilities/PhysicsHelper.h"
#include "gameplay/character/CharacterInteraction.h"
#include "gameplay/character/EnemyDetector.h"
#include "gameplay/enemies/BaseEnemyBehaviour.h"
#include "gameplay/weapons/BaseRangedWeaponBehaviour.h"
#include "playtest/Sight.h"
#include "progression/vendors/Garage.h"

namespace Playtest {
namespace {

using namespace Engine;
using namespace Skyhaul;

constexpr double StepAsideSeconds = 0.6;
constexpr float ArrivedWithin = 0.6f; ///< Metres.
constexpr float RideFrom = 24.0f;     ///< Metres still to go.
constexpr float DismountAt = 11.0f;   ///< Metres from the enemy.
constexpr float BulletRadius = 0.3f;  ///< The fattest of the hero's bullets.
constexpr int MuzzleSamples = 5;      ///< Along the way out to the muzzle, closer together than a bullet is wide.

LayerMask Cover() {
    return LayerMask::Of(Orvelle::PhysicsHelper::LAYER_OBSTACLE);
}

bool HasEnemyInReach() {
    const BaseEnemyBehaviour* const enemy = Sight::Hero().ClosestEnemyBehaviour();
    if (!enemy || !Sight::HeroZone()) return false;
    const float distance = Sight::DistanceTo(*enemy);
    if (distance > Sight::Hero().Detector().DetectorRadius()) return false;
    const Vec3 aim = Normalized(Sight::PlaceOf(*enemy) - Sight::HeroPosition());
    // A shot leaves the muzzle a little to one side, and may graze what the eye clears.
    return std::ranges::none_of(std::array{-0.5f, 0.0f, 0.5f}, [&](float aside) {
        return Physics::Raycast(Sight::HeroPosition() + Up + glm::cross(Up, aim) * aside, aim, distance, Cover())
            .has_value();
    });
}

/// A bullet starts on the hero's middle and sweeps out to the muzzle, which reaches well ahead of him: cover that it
/// grazes on the way stops it there, however clear the view beyond.
bool MuzzleIsFouled() {
    const auto* const gun = dynamic_cast<const BaseRangedWeaponBehaviour*>(Sight::Hero().Weapon());
    const Transform* const muzzle = gun ? gun->GetTransform().Find("ShootPoint") : nullptr;
    if (!muzzle) return false;
    const Vec3 start = Flat(Sight::HeroPosition()) + Up * muzzle->Position().y;
    std::array<Collider*, 1> buffer{};
    for (int sample = 0; sample < MuzzleSamples; ++sample) {
        const float share = static_cast<float>(sample) / static_cast<float>(MuzzleSamples - 1);
        if (!Physics::OverlapSphere(glm::mix(start, muzzle->Position(), share), BulletRadius, Cover(), buffer).empty())
            return true;
    }
    return false;
}

} // namespace

void Legs::Follow(const Errand& errand) {
    if (clock.Seconds() < stepAsideUntil) return;
    const float distance = Distance(errand.place, Sight::HeroPosition());
    ChooseRide(errand, distance);
    const bool fights = errand.kind == Errand::Kind::Fight && HasEnemyInReach();
    if (fights && MuzzleIsFouled()) {
        StepAside();
    } else if (distance < ArrivedWithin || fights) {
        Stand(errand.kind == Errand::Kind::Visit);
    } else {
        stoodInVain = false;
        hands.SteerTowards(errand.place);
    }
}

void Legs::ChooseRide(const Errand& errand, float distance) {
    const bool riding = Sight::Hero().IsOnTransport();
    const bool fightsSoon = errand.kind == Errand::Kind::Fight && distance < DismountAt;
    const bool change = riding ? fightsSoon : Sight::TutorialIsDone() && distance > RideFrom;
    if (change && clock.Seconds() >= nextRideChange && hands.Tap(&Garage::Instance()->SummonTransportButton()))
        nextRideChange = clock.Seconds() + 0.5;
}

/// A pad reacts only to being stepped on, and standing on a drop would start an advert: both call for a step aside.
void Legs::Stand(bool wantsPanel) {
    const bool wrongSpot = wantsPanel != Sight::Hero().Interaction().IsInteracting();
    if (wrongSpot && stoodInVain)
        StepAside();
    else
        hands.LetGo();
    stoodInVain = wrongSpot && !stoodInVain;
}

void Legs::StepAside() {
    hands.Steer(AngleAxis(random.Range(0.0f, 360.0f), Up) * Forward);
    stepAsideUntil = clock.Seconds() + StepAsideSeconds;
}

} // namespace Playtest
