#pragma once

#include "engine/scene/Component.h"
#include "gameplay/enemies/EnemyCallbackType.h"

namespace Skyhaul {

class BaseEnemyBehaviour;

/// Sits beside the model's animator and hands its clips' events to the enemy.
class EnemyAnimationCallback final : public Engine::Component {
public:
    void Initialise(BaseEnemyBehaviour& enemy);
    void OnCallbackInvoked(EnemyCallbackType type);

private:
    void OnMessage(std::string_view name) override;

    Engine::Ref<BaseEnemyBehaviour> _baseEnemyBehaviour;
};

} // namespace Skyhaul
