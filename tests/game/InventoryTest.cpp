/*
 * Follows gear from the slot to its effects: which weapon the hero holds, his power, health and
 * healing, and what the inventory panel shows. Each test starts a GearStage, and most equip
 * made-up pieces through Gear() and then read the hero, the panel's texts or the log. Saving is
 * covered from both ends, by restarting with good items and by loading broken records over a slot.
 */
#include "GearStage.h"
#include "gameplay/character/CharacterBehaviour.h"
#include "gameplay/weapons/BaseGunBehaviour.h"
#include "gameplay/weapons/WeaponType.h"
#include "progression/inventory/VampirismCalculator.h"
#include "shell/save/SaveController.h"

namespace Skyhaul {
namespace {

using Testing::GearStage;

// Asks for the weapon in the hero's hands; the ranged slot can be filled while this is false.
bool HoldsGun() {
    return GearStage::Hero().Weapon()->WeaponType() == WeaponType::Ranged;
}

TEST(Inventory, ArmsTheHeroWithTheStrongerWeaponAndKeepsItsItemsOverARestart) {
    GearStage game;
    EXPECT_FALSE(game.TryFind("SwitchWeaponButton"));
    game.Gear().EquipItem(game.Piece(ItemType::Melee, 40));
    game.Gear().EquipItem(game.Piece(ItemType::Ranged, 40));
    EXPECT_FALSE(HoldsGun()) << "A tie keeps the melee weapon.";

    const Item gun = game.Piece(ItemType::Ranged, 80);
    game.Gear().EquipItem(gun);
    game.Gear().EquipItem(game.Piece(ItemType::Head, 8));
    EXPECT_TRUE(HoldsGun());
    // 80 from the gun and 8 from the helmet; the 40 of the melee weapon that is not in hand stays
    // out.
    EXPECT_EQ(game.Gear().TotalStatsWithWeapon().Attack, 88);
    const int gunPower = game.Hero().Stats().Power();

    game.Restart();
    EXPECT_EQ(game.Gear().GetItem(ItemType::Ranged), gun);
    // The restart keeps the items but not the choice of weapon: the hero comes back with the melee
    // one although the gun is stronger, and one switch restores the exact power.
    EXPECT_FALSE(HoldsGun());
    EXPECT_LT(game.Hero().Stats().Power(), gunPower);
    ASSERT_TRUE(game.Tap("SwitchWeaponButton"));
    EXPECT_TRUE(HoldsGun());
    EXPECT_EQ(game.Hero().Stats().Power(), gunPower);
    EXPECT_EQ(game.log.Problems(), "");
}

TEST(Inventory, TakesArmourFromTheWeaponsAloneAndSwitchingThemDoesNotHeal) {
    GearStage game;
    const float unarmoured = game.Hero().MaxHealth();
    // A helmet's 500 health points leave the hero's maximum as it was, while a weapon's 50 raise
    // it.
    game.Gear().EquipItem(game.Piece(ItemType::Head, 0, 500));
    EXPECT_EQ(game.Hero().MaxHealth(), unarmoured);
    game.Gear().EquipItem(game.Piece(ItemType::Ranged, 0, 50));
    const float armoured = game.Hero().MaxHealth();
    EXPECT_GT(armoured, unarmoured);

    game.Hero().TakeDamage(30.0f);
    game.Gear().SwitchWeapon();
    EXPECT_EQ(game.Hero().MaxHealth(), armoured);
    // The switch changes neither the maximum nor the 30 points already lost.
    EXPECT_EQ(game.Hero().CurrentHealth(), armoured - 30.0f);
}

/// The totals add up the health points on the gear's cards, which the hero's health does not follow one for one.
TEST(Inventory, SaysThatItsHealthIsTheGearsAndNotTheHeros) {
    GearStage game;
    game.Gear().EquipItem(game.Piece(ItemType::Head, 0, 200));
    game.Gear().EquipItem(game.Piece(ItemType::Melee, 0, 68));
    ASSERT_TRUE(game.Tap("InventoryButton"));
    game.AwaitPopup("InventoryPanel");

    EXPECT_EQ(game.TextOf("Totals/Rows/Health/Value"), "268");
    // Guards the test itself: if the hero's own maximum were also 200 + 68 = 268, the text could
    // not show which of the two it displays.
    ASSERT_NE(std::lround(game.Hero().MaxHealth()), 268);
    EXPECT_THAT(game.TextOf("Totals/Rows/Health/Name"), testing::HasSubstr("Gear"));
}

TEST(Inventory, HealsByItsVampirismRoundedUp) {
    GearStage game;
    EXPECT_EQ(VampirismCalculator::ApplyVampirism(200.0f), 0.0f);
    Item gloves = game.Piece(ItemType::Gloves, 1);
    gloves.AdditionalAttributes.Vampirism = 2.5f;
    game.Gear().EquipItem(gloves);

    // Opens a gap of 30 first, so that neither heal below is cut off at full health.
    game.Hero().TakeDamage(30.0f);
    // 2.5% of 37 is 0.925, rounded up to 1; 2.5% of 200 is exactly 5. The call heals as well as
    // returning the amount, so 30 lost less 6 healed leaves 24 missing.
    EXPECT_EQ(VampirismCalculator::ApplyVampirism(37.0f), 1.0f);
    EXPECT_EQ(VampirismCalculator::ApplyVampirism(200.0f), 5.0f);
    EXPECT_EQ(game.Hero().CurrentHealth(), game.Hero().MaxHealth() - 24.0f);
}

TEST(Inventory, KeepsASlotsDefaultInPlaceOfAnUnsoundRecord) {
    GearStage game;
    const Item starter = game.Gear().GetItem(ItemType::Melee);
    // One defect each: text cut off, a type other than the 5 the rest carry, a rarity out of
    // range, a negative level, an attack at the top of a 32-bit int, and a vampirism beyond what a
    // float can hold.
    for (const std::string record : {
             R"({"Type":5,"Level":)",
             R"({"Type":0,"Level":2})",
             R"({"Type":5,"Rarity":7,"Level":2})",
             R"({"Type":5,"Level":-1})",
             R"({"Type":5,"Level":2,"Stats":{"Attack":2147483647}})",
             R"({"Type":5,"Level":2,"AdditionalAttributes":{"Vampirism":1e60}})",
         }) {
        // Emptied for each record, so the count of 1 below belongs to this one alone.
        game.log.Clear();
        SaveController::Instance()->SaveData("Melee", record);
        game.Gear().LoadData();
        EXPECT_EQ(game.Gear().GetItem(ItemType::Melee), starter) << record;
        EXPECT_EQ(game.log.Count("keeps its default"), 1) << record;
    }
}

TEST(Inventory, ShowsAnItemsCardWhileItsCellIsHeld) {
    GearStage game;
    Item helmet = game.Piece(ItemType::Head, 12);
    helmet.AdditionalAttributes.Regeneration = 0.5f;
    game.Gear().EquipItem(helmet);
    ASSERT_TRUE(game.Tap("InventoryButton"));
    game.AwaitPopup("InventoryPanel");
    EXPECT_EQ(game.TextOf("Regeneration/Value"), "0.50%/s");

    // Kept in a variable because the release has to happen at the same point as the press.
    const Engine::Vec2 filled = game.Find<Engine::Button>("HeadCell").ScreenPoint();
    game.Press(filled);
    game.Step(2);
    EXPECT_EQ(game.TextOf("EquippedGearInfoPanel/Caption"), "[Common] Head");
    EXPECT_EQ(game.TextOf("EquippedGearInfoPanel/First/Name"), "REGEN");
    // The helmet has a single extra attribute, so the card's second line stays blank.
    EXPECT_EQ(game.TextOf("EquippedGearInfoPanel/Second/Name"), "");
    game.Release(filled);
    game.Press(game.Find<Engine::Button>("LegsCell").ScreenPoint(), 2);
    game.Step(2);
    EXPECT_FALSE(game.TryFind("EquippedGearInfoPanel")) << "An empty cell has no card.";
    ASSERT_TRUE(game.Tap("InventoryPanel/CloseButton"));
    EXPECT_FALSE(game.TryFind("InventoryPanel"));
}

} // namespace
} // namespace Skyhaul
