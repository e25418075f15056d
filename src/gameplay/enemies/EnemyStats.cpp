#include "gameplay/enemies/EnemyStats.h"

#include "engine/content/Fields.h"

namespace Skyhaul {

void EnemyStats::Describe(Engine::Fields& fields) {
    fields("hp", hp);
    fields("level", level);
    fields("experienceForKill", experienceForKill);
    fields("damage", damage);
    fields("moveSpeed", moveSpeed);
    fields("angularSpeed", angularSpeed);
    fields("acceleration", acceleration);
    fields("preferedDistanceToPlayer", preferedDistanceToPlayer);
    fields("hitTextOffsetY", hitTextOffsetY);
    fields("hitTextOffsetForward", hitTextOffsetForward);
}

} // namespace Skyhaul
