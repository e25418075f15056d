#pragma once

#include "engine/scene/Component.h"
#include "framework/tween/TweenCase.h"

namespace Skyhaul {

class BaseEnemyBehaviour;

/// A bullet of the hero, a pet or a freed hostage. It returns to its pool by deactivating itself.
class BaseBulletBehaviour : public Engine::Component {
public:
    /// Sends it along its forward vector, for `autoDisableTime` seconds at most when that is above 0.
    virtual void Initialise(float itsDamage, float itsSpeed, BaseEnemyBehaviour* target, bool pushModel,
                            float autoDisableTime, bool disableOnHit, bool firedByPlayer);
    /// Has it count as having flown here from `point`, so that it meets whatever stands on that way.
    void ComeFrom(const Engine::Vec3& point);

protected:
    void FixedUpdate() override;
    void OnDisable() override;
    void OnTriggerEnter(Engine::Collider& other) override;

    /// What touching a living enemy does; by default, one hit.
    virtual void OnEnemyTouched(BaseEnemyBehaviour& enemy);
    virtual void OnEnemyHitted(BaseEnemyBehaviour* enemy) = 0;
    virtual void OnObstacleHitted();

    void StartLifetime();
    void Strike(BaseEnemyBehaviour& enemy, const Engine::Vec3& direction, bool pushBack) const;
    void HealOwner() const;
    void PlayEffect(int particleHash) const;
    void Deactivate();

    float damage = 0.0f;
    float speed = 0.0f; ///< Metres a second.
    bool push = false;
    bool ownerPlayer = false;
    bool autoDisableOnHit = false;
    Engine::Ref<BaseEnemyBehaviour> currentTarget;

private:
    void BackUpTo(const BaseEnemyBehaviour& enemy);

    Engine::Vec3 origin = Engine::Zero;
    float lifetime = 0.0f; ///< Seconds.
    Orvelle::TweenHandle disableTweenCase;
};

} // namespace Skyhaul
