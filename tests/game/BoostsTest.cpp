/*
 * Plays whole stretches of the game to check when temporary boosts are dropped for the hero, which
 * are skipped, and how they end. Offers are read from the drops lying in the world; running boosts
 * are read from the names of the hero's weapon and pet and from the timer label. The waits are
 * multiples of the time between two offers, with a little to spare.
 */
#include "game_support/GameStage.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "gameplay/character/CharacterBehaviour.h"
#include "gameplay/drops/IDropableItem.h"
#include "gameplay/pets/CharacterPetBase.h"
#include "gameplay/weapons/BaseGunBehaviour.h"
#include "monetisation/boosts/TemporaryItemManager.h"
#include "shell/startup/GameController.h"

#include <gmock/gmock.h>

namespace Skyhaul {
namespace {

using Testing::GameStage;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

constexpr float Turn = 30.0f; ///< Seconds.

std::vector<DropableItemType> LyingDrops() {
    std::vector<DropableItemType> types;
    // Objects that are switched off stay in the scene's list, so they have to be left out by hand.
    for (const auto& object : Engine::Scene::Current().Objects()) {
        const auto* drop = object->GetComponent<IDropableItem>();
        if (drop && object->IsActiveInHierarchy()) types.push_back(drop->DropType());
    }
    return types;
}

TEST(Boosts, AreOfferedInTurnOnceTheHostageIsFreeAndNoPopupIsOpen) {
    {
        GameStage game({.tutorial = Testing::TutorialBefore(TrainingType::RESCUE_HOSTAGE)});
        // Long enough for two offers, so an empty world means they were held back, not merely
        // late.
        game.Run(2.2f * Turn);
        EXPECT_THAT(LyingDrops(), IsEmpty());
    }
    GameStage game;
    game.Tap("SettingsButton");
    game.Run(1.1f * Turn);
    EXPECT_THAT(LyingDrops(), IsEmpty());
    game.Tap("SettingsPanel/CloseButton");
    // The turn ran out while the popup was open. The offer was only held, so it comes within a
    // second of closing and does not wait another 30 s.
    game.Run(1.0f);
    EXPECT_THAT(LyingDrops(), UnorderedElementsAre(DropableItemType::Pet));
    game.Run(2.0f * Turn);
    EXPECT_THAT(LyingDrops(), UnorderedElementsAre(DropableItemType::Pet, DropableItemType::TeslaWeapon));
}

TEST(Boosts, RunningOnesArePassedOver) {
    for (const bool both : {false, true}) {
        GameStage game;
        // With the pet running, the first offer goes to the weapon instead of being lost; with
        // both running, nothing drops.
        TemporaryItemManager::Instance()->PetHandler().GiveReward();
        if (both) TemporaryItemManager::Instance()->WeaponHandler().GiveReward();
        game.Run(2.1f * Turn);
        if (both) {
            EXPECT_THAT(LyingDrops(), IsEmpty());
        } else {
            EXPECT_THAT(LyingDrops(), UnorderedElementsAre(DropableItemType::TeslaWeapon));
        }
    }
}

TEST(Boosts, OutlastAWorldChangeAndThenGiveBackTheHerosOwn) {
    GameStage game;
    // Looks weapon and pet up anew on each call, because the change of world in between would
    // leave stored references behind.
    const auto companions = [] {
        return std::pair(GameStage::Hero().Weapon()->Object().Name(),
                         Engine::Scene::Find<CharacterPetBase>()->Object().Name());
    };
    const auto own = companions();
    TemporaryItemManager::Instance()->WeaponHandler().GiveReward();
    TemporaryItemManager::Instance()->PetHandler().GiveReward();
    game.Step();
    const auto boosted = companions();
    EXPECT_NE(boosted.first, own.first);
    EXPECT_NE(boosted.second, own.second);
    // The timer rounds up: one frame into the 90 s it still shows 01:30, and with less than half a
    // second left it shows 00:01.
    EXPECT_EQ(GameStage::Find<Engine::Text>("BoostTimer/Label").GetText(), "01:30");

    GameController::Instance()->LoadNextLevel();
    game.Run(89.5f);
    EXPECT_EQ(companions(), boosted);
    EXPECT_EQ(GameStage::Find<Engine::Text>("BoostTimer/Label").GetText(), "00:01");
    game.Run(1.0f);
    EXPECT_EQ(companions(), own);
    EXPECT_FALSE(GameStage::TryFind("BoostTimer"));
    EXPECT_EQ(game.log.Problems(), "");
}

} // namespace
} // namespace Skyhaul
