#pragma once

#include "engine/scene/Transform.h"

namespace Skyhaul {

class Hop;

/// A pooled pick-up that flies to the hero. Its batch steps it; see `MoverUtility`.
class Mover : public Engine::Component {
public:
    /// Sets off from where it is, after the delay in seconds.
    void Initialize(Engine::Transform& target, float delay);
    void Initialize(const Engine::Vec3& startPosition, const Engine::Quat& rotation, Engine::Transform& target,
                    float delay);
    void UpdateMovement(float deltaTime);
    bool HasReachedTarget() const { return hasReachedTarget; }

    void SetPositionAndParent(const Engine::Vec3& localPosition, const Engine::Quat& localRotation,
                              Engine::Transform& parent);
    void SetLocalScale(const Engine::Vec3& localScale) { GetTransform().SetLocalScale(localScale); }
    void Dispose(); ///< Back to its pool.

protected:
    void Park(const Engine::Vec3& position, const Engine::Quat& rotation, Engine::Transform& parent);

private:
    void Describe(Engine::Fields& fields) override;

    virtual void OnReachedTarget() = 0;
    virtual void OnLaunched() {}
    virtual bool IsWorthless() const { return false; } ///< Ends the flight, back in the pool.

    void Arrive();

    float speed = 14.0f;       ///< Metres a second. It carries over to the next flight.
    float maxSpeed = 24.0f;    ///< Metres a second.
    float acceleration = 2.0f; ///< Metres a second, each second.
    float maxDistance = 20.0f; ///< Farther than this from its target, it arrives at once.
    Engine::Ref<Hop> hop;      ///< Optional.
    bool isMoving = false;
    bool wasOnTarget = false;
    bool hasReachedTarget = false;
    Engine::Ref<Engine::Transform> targetPoint;
    float delayBeforeMove = 0.0f;
    float delayTimer = 0.0f;
};

} // namespace Skyhaul
