/*
 * Turns the named events of animation clips into EnemyCallbackType values and passes them to the
 * one enemy bound by Initialise; until that binding is made, events are dropped.
 */
#include "gameplay/enemies/EnemyAnimationCallback.h"

#include "gameplay/enemies/BaseEnemyBehaviour.h"

namespace Skyhaul {

void EnemyAnimationCallback::Initialise(BaseEnemyBehaviour& enemy) {
    _baseEnemyBehaviour = &enemy;
}

void EnemyAnimationCallback::OnCallbackInvoked(EnemyCallbackType type) {
    if (_baseEnemyBehaviour) _baseEnemyBehaviour->OnAnimatorCallback(type);
}

// Names are matched exactly, and one that fits none of the four is ignored.
void EnemyAnimationCallback::OnMessage(std::string_view name) {
    if (name == "OnHitCallback") OnCallbackInvoked(EnemyCallbackType::Hit);
    if (name == "OnHitFinishCallback") OnCallbackInvoked(EnemyCallbackType::HitFinish);
    if (name == "OnReloadFinishedCallback") OnCallbackInvoked(EnemyCallbackType::ReloadFinished);
    if (name == "OnHitWhooshCallback") OnCallbackInvoked(EnemyCallbackType::HitWhoosh);
}

} // namespace Skyhaul
