/*
 * Binds an enemy's authored numbers to named fields, with lower bounds on all but the text
 * offsets.
 */
#include "gameplay/enemies/EnemyStats.h"

#include "engine/content/Fields.h"

namespace Skyhaul {

void EnemyStats::Describe(Engine::Fields& fields) {
    fields("hp", hp, Engine::Above(0));
    fields("level", level, Engine::AtLeast(0));
    fields("experienceForKill", experienceForKill, Engine::AtLeast(0));
    fields("damage", damage, Engine::AtLeast(0));
    fields("moveSpeed", moveSpeed, Engine::AtLeast(0));
    fields("angularSpeed", angularSpeed, Engine::AtLeast(0));
    fields("acceleration", acceleration, Engine::AtLeast(0));
    fields("preferedDistanceToPlayer", preferedDistanceToPlayer, Engine::AtLeast(0));
    // Neither offset is bounded: a negative one puts the damage number below the enemy's origin or
    // behind it.
    fields("hitTextOffsetY", hitTextOffsetY);
    fields("hitTextOffsetForward", hitTextOffsetForward);
}

} // namespace Skyhaul
