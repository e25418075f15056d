/*
 * Registers the enemies and bosses together with their animation and ragdoll helpers and the
 * projectiles, in three calls grouped by role.
 */
#include "app/components/Components.h"
#include "engine/content/ComponentTypes.h"
#include "gameplay/enemies/EnemyAnimationCallback.h"
#include "gameplay/enemies/EnemyRagdollBehavior.h"
#include "gameplay/enemies/bosses/MeleeBoss.h"
#include "gameplay/enemies/bosses/RangeBoss.h"
#include "gameplay/enemies/kinds/GrenaderEnemy.h"
#include "gameplay/enemies/kinds/RiffleEnemy.h"
#include "gameplay/enemies/kinds/ShotgunerEnemy.h"
#include "gameplay/enemies/kinds/SniperEnemy.h"
#include "gameplay/enemies/projectiles/EnemyBaseBulletBehaviour.h"
#include "gameplay/enemies/projectiles/GrenadeBehaviour.h"
#include "gameplay/enemies/projectiles/RocketBehaviour.h"

namespace Skyhaul {

void RegisterEnemyComponents() {
    using Engine::ComponentTypes::Register;
    Register<EnemyAnimationCallback, EnemyRagdollBehavior>();
    // MeleeEnemy and RangeEnemy have no header of their own name above. Their declarations arrive
    // through the other headers, so an include that looks spare may be what keeps this line
    // compiling.
    Register<MeleeEnemy, RangeEnemy, GrenaderEnemy, RiffleEnemy, ShotgunerEnemy, SniperEnemy, MeleeBoss, RangeBoss>();
    Register<EnemyBaseBulletBehaviour, GrenadeBehaviour, RocketBehaviour>();
}

} // namespace Skyhaul
