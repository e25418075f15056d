#pragma once

namespace Engine {
class Collider;
}

/// The rules that every blow struck on the hero's side shares.
namespace Skyhaul {

class BaseEnemyBehaviour;

bool IsOnEnemyLayer(const Engine::Collider& collider);
/// The enemy whose body this is; null when it is nobody's, or a dead one's.
BaseEnemyBehaviour* LivingEnemyOf(const Engine::Collider& collider);

/// `damage`, or nothing while the hero's damage is switched off.
float DamageToDeal(float damage);
/// Gives the hero his gear's share of `damage` back as health; only the second balance mode has such gear.
void HealByVampirism(float damage);

} // namespace Skyhaul
