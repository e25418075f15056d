/*
 * Feeds each frame's hero, counters and closest enemy into one running hash, byte by byte.
 */
#include "playtest/run/StateHash.h"

#include "gameplay/character/MoneyInventory.h"
#include "gameplay/enemies/BaseEnemyBehaviour.h"
#include "playtest/Sight.h"

namespace Playtest {

void StateHash::AddFrame() {
    Add(Sight::HeroPosition());
    Add(Sight::Hero().CurrentHealth());
    Add(std::array{Sight::Coins(), Sight::Keys(), Sight::Tower().CurrentMoneySlots(), Sight::Frontier()});
    // Without a closest enemy the frame just adds fewer bytes.
    if (const auto* enemy = Sight::Hero().ClosestEnemyBehaviour()) {
        Add(Sight::PlaceOf(*enemy));
        Add(enemy->CurrentHealth());
    }
}

} // namespace Playtest
