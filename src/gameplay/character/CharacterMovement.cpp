#include "gameplay/character/CharacterMovement.h"

#include "engine/content/Fields.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Time.h"
#include "gameplay/character/BaseCharacterGraphics.h"
#include "gameplay/character/CharacterBehaviour.h"
#include "gameplay/enemies/BaseEnemyBehaviour.h"
#include "gameplay/weapons/WeaponType.h"
#include "progression/tutorial/PathVisualizer.h"
#include "shell/input/IPlayerControls.h"

#include <algorithm>

namespace Skyhaul {
namespace {

using Engine::Vec3;

// Squared lengths.
constexpr float DeadZone = 0.01f;     ///< Shorter vectors neither move nor turn him.
constexpr float FirmDirection = 0.1f; ///< After a push this firm he finishes his turn.

// Of the step that he was asked to take, the share that he made good decides whether he runs. Between the two he keeps
// what he did, so that a ragged edge does not make him flicker.
constexpr float BlockedShare = 0.15f;
constexpr float FreedShare = 0.3f;
constexpr float MeasurableStep = 0.005f; ///< Metres; a shorter one, as he sets off, tells nothing.

bool IsMounted() {
    return CharacterBehaviour::Instance()->IsOnTransport();
}

} // namespace

void CharacterMovement::Describe(Engine::Fields& fields) {
    fields("footParticle", footParticle);
    fields("pathVisualizer", pathVisualizer);
    fields("_movementStopDelay", _movementStopDelay, Engine::AtLeast(0));
}

void CharacterMovement::Initialise(BaseCharacterGraphics& graphics, IPlayerControls& controls) {
    _graphics = &graphics;
    _controls = &controls;
    _movementSettings = graphics.MovementSettings();
    _movementAimingSettings = graphics.MovementAimingSettings();
    DefaultMovement();
    _controls->Enable();
    pathVisualizer->Initialise();
}

void CharacterMovement::DefaultMovement() {
    _activeMovementSettings = &_movementSettings;
    footParticle->Play();
}

void CharacterMovement::TransportMovement(const Skyhaul::MovementSettings& settings) {
    _movementTransportSettings = settings;
    _activeMovementSettings = &_movementTransportSettings;
    footParticle->Stop();
}

void CharacterMovement::ActivateControls() {
    _controls->Enable();
    if (!IsMounted()) footParticle->Play();
}

void CharacterMovement::DisableControls() {
    _controls->Disable();
    if (!IsMounted()) footParticle->Stop();
}

void CharacterMovement::CustomUpdate(bool isCloseEnemyFound, BaseEnemyBehaviour* closestEnemy) {
    if (!_controls->IsActive()) return;
    const BaseEnemyBehaviour* const enemy = isCloseEnemyFound ? closestEnemy : nullptr;
    const Vec3 move = _controls->GetMoveVector();
    const bool hasInput = _controls->IsControls() && Engine::SqrLength(move) > DeadZone;

    _timeSinceLastInput = hasInput ? 0.0f : _timeSinceLastInput + Engine::Time::Delta();
    if (!hasInput && _timeSinceLastInput >= _movementStopDelay) {
        if (_isMoving) Stop();
        return TurnWhileIdle(enemy);
    }

    if (hasInput && !_isMoving) Start();
    UpdateSpeed();
    Stride(hasInput ? move : Engine::Zero);
    UpdateAnimator(isCloseEnemyFound);
    if (hasInput) TurnWhileMoving(enemy);
    pathVisualizer->CustomUpdate();
}

void CharacterMovement::Start() {
    _isMoving = true;
    _speed = 0.0f;
    _askedStep = 0.0f;
    _isBlocked = false;
    _madeGood = 1.0f;
    _graphics->OnMovingStarted();
    OnMovementStarted.Raise();
}

void CharacterMovement::Stop() {
    StopMoving();
    OnMovementStopped.Raise();
}

void CharacterMovement::StopMoving() {
    _isMoving = false;
    _speed = 0.0f;
    _velocity = Engine::Zero;
    _graphics->OnMovingStoped(); // Or a hero held mid-run would stand in his running pose.
}

/// His agent has had its say on the last step by now: against an obstacle it kept him where he was, or slid him along.
void CharacterMovement::Stride(const Vec3& move) {
    Engine::Transform& own = GetTransform();
    if (_askedStep > MeasurableStep) {
        _madeGood = Engine::Length(Engine::Flat(own.Position() - _stepFrom)) / _askedStep;
        if (_isBlocked ? _madeGood > FreedShare : _madeGood < BlockedShare) SetBlocked(!_isBlocked);
    }
    const Vec3 step = move * _speed * Engine::Time::Delta();
    _stepFrom = own.Position();
    _askedStep = Engine::Length(Engine::Flat(step));
    own.Translate(step);
}

/// Blocked, he stands in his idle pose until a step takes him somewhere again.
void CharacterMovement::SetBlocked(bool blocked) {
    _isBlocked = blocked;
    if (blocked) return _graphics->OnMovingStoped();
    _graphics->OnMovingStarted();
}

void CharacterMovement::UpdateSpeed() {
    const float target = Engine::Length(_controls->FormatInput()) * MovementSettings().MoveSpeed;
    _speed = Engine::MoveTowards(_speed, target, MovementSettings().Acceleration * Engine::Time::Delta());
    _velocity = GetTransform().Forward() * _speed;
}

void CharacterMovement::UpdateAnimator(bool isCloseEnemyFound) {
    const float madeGood = std::min(_madeGood, 1.0f);
    const float speedPercent = Engine::InverseLerp(0.0f, MovementSettings().MoveSpeed, _speed * madeGood);
    _graphics->OnMoving(speedPercent, _controls->FormatInput(), isCloseEnemyFound, _currentWeaponType);
}

void CharacterMovement::TurnWhileMoving(const BaseEnemyBehaviour* enemy) {
    if (enemy && _currentWeaponType == WeaponType::Melee && !IsMounted()) return TurnTowards(*enemy);
    TurnTowards(Engine::Normalized(_controls->FormatInput()));
}

void CharacterMovement::TurnWhileIdle(const BaseEnemyBehaviour* enemy) {
    if (IsMounted()) return;
    if (enemy) return TurnTowards(*enemy);
    const Vec3 lastInput = _controls->FormatInput();
    if (_currentWeaponType == WeaponType::Melee && Engine::SqrLength(lastInput) > FirmDirection) {
        TurnTowards(Engine::Normalized(lastInput));
    }
}

void CharacterMovement::TurnTowards(const BaseEnemyBehaviour& enemy) {
    TurnTowards(Engine::Flat(enemy.GetTransform().Position() - GetTransform().Position()));
}

void CharacterMovement::TurnTowards(const Vec3& direction) {
    if (Engine::SqrLength(direction) <= DeadZone) return;
    const float share = Engine::Time::Delta() * MovementSettings().RotationSpeed;
    GetTransform().SetRotation(Engine::Lerp(GetTransform().Rotation(), Engine::LookRotation(direction), share));
}

} // namespace Skyhaul
