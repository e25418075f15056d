#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "gameplay/character/MovementSettings.h"

namespace Engine {
class ParticleSystem;
}

namespace Skyhaul {

class BaseCharacterGraphics;
class BaseEnemyBehaviour;
class IPlayerControls;
class PathVisualizer;
enum class WeaponType;

/// Moves and turns the hero by the joystick. It tests no collisions: his agent keeps him on walkable ground.
class CharacterMovement final : public Engine::Component {
public:
    Engine::Event<> OnMovementStarted;
    Engine::Event<> OnMovementStopped;

    void Initialise(BaseCharacterGraphics& graphics, IPlayerControls& controls);
    void CustomUpdate(bool isCloseEnemyFound, BaseEnemyBehaviour* closestEnemy);

    void DefaultMovement();
    void AimMovement() { _activeMovementSettings = &_movementAimingSettings; }
    void TransportMovement(const Skyhaul::MovementSettings& settings);
    void ActivateControls();
    void DisableControls();
    void StopMoving(); ///< At once, back in the idle pose, and without an event.

    const Skyhaul::MovementSettings& MovementSettings() const { return *_activeMovementSettings; }
    bool IsMoving() const { return _isMoving; }
    const Engine::Vec3& Velocity() const { return _velocity; }
    PathVisualizer& Visualizer() const { return *pathVisualizer; }
    WeaponType CurrentWeaponType() const { return _currentWeaponType; }
    void SetCurrentWeaponType(WeaponType type) { _currentWeaponType = type; }

private:
    void Describe(Engine::Fields& fields) override;

    void Start();
    void Stop();
    void Stride(const Engine::Vec3& move);
    void SetBlocked(bool blocked);
    void UpdateSpeed();
    void UpdateAnimator(bool isCloseEnemyFound);
    void TurnWhileMoving(const BaseEnemyBehaviour* enemy);
    void TurnWhileIdle(const BaseEnemyBehaviour* enemy);
    void TurnTowards(const BaseEnemyBehaviour& enemy);
    void TurnTowards(const Engine::Vec3& direction);

    Engine::Ref<Engine::ParticleSystem> footParticle;
    Engine::Ref<PathVisualizer> pathVisualizer;
    Skyhaul::MovementSettings _movementSettings;
    Skyhaul::MovementSettings _movementAimingSettings;
    Skyhaul::MovementSettings _movementTransportSettings;
    const Skyhaul::MovementSettings* _activeMovementSettings = &_movementSettings;
    Engine::Ref<BaseCharacterGraphics> _graphics;
    IPlayerControls* _controls = nullptr;

    bool _isMoving = false;
    float _speed = 0.0f;
    Engine::Vec3 _velocity = Engine::Zero;
    float _movementStopDelay = 0.1f; ///< Seconds without input before he counts as standing.
    float _timeSinceLastInput = 0.0f;
    Engine::Vec3 _stepFrom = Engine::Zero; ///< Where he stood before his last step.
    float _askedStep = 0.0f;               ///< Metres of that step; 0 when he took none.
    float _madeGood = 1.0f;                ///< The share of it that took him somewhere.
    bool _isBlocked = false;               ///< Pushing against what he cannot pass, he does not run.
    WeaponType _currentWeaponType{};
};

} // namespace Skyhaul
