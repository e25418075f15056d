#pragma once

namespace Skyhaul {

class BaseEnemyBehaviour;

/// Hears from an `EnemyDetector`.
class IEnemyDetector {
public:
    /// The closest live enemy has changed; null when there is none.
    virtual void OnCloseEnemyChanged(BaseEnemyBehaviour* enemyBehavior) = 0;

protected:
    ~IEnemyDetector() = default;
};

} // namespace Skyhaul
