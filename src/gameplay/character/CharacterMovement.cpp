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

namespace Skyhaul {
namespace {

using Engine::Vec3;

// Squared lengths.
constexpr float DeadZone = 0.01f;     ///< Shorter vectors neither move nor turn him.
constexpr float FirmDirection = 0.1f; ///< After a push this firm he finishes his turn.

bool IsMounted() {
    return CharacterBehaviour::Instance()->IsOnTransport();
}

} // namespace

void CharacterMovement::Describe(Engine::Fields& fields) {
    fields("footParticle", footParticle);
    fields("pathVisualizer", pathVisualizer);
    fields("_movementStopDelay", _movementStopDelay);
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
    if (hasInput) GetTransform().Translate(move * _speed * Engine::Time::Delta());
    UpdateAnimator(isCloseEnemyFound);
    if (hasInput) TurnWhileMoving(enemy);
    pathVisualizer->CustomUpdate();
}

void CharacterMovement::Start() {
    _isMoving = true;
    _speed = 0.0f;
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

void CharacterMovement::UpdateSpeed() {
    const float target = Engine::Length(_controls->FormatInput()) * MovementSettings().MoveSpeed;
    _speed = Engine::MoveTowards(_speed, target, MovementSettings().Acceleration * Engine::Time::Delta());
    _velocity = GetTransform().Forward() * _speed;
}

void CharacterMovement::UpdateAnimator(bool isCloseEnemyFound) {
    const float speedPercent = Engine::InverseLerp(0.0f, MovementSettings().MoveSpeed, _speed);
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
