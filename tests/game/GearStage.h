/*
 * Gives the gear tests a running game in the second balance mode, with shortcuts to the chest
 * master, his opener and the inventory. The accessors look the chest master up on every call, so
 * they work only while a game is running. A test usually equips pieces made by Piece, then visits
 * the chest master and opens a chest, with AwaitPopup letting each panel settle.
 */
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game_support/GameStage.h"
#include "progression/chests/ChestMaster.h"
#include "progression/chests/ChestMasterDropChance.h"
#include "progression/chests/ChestOpener.h"
#include "progression/inventory/Inventory.h"

#include <gmock/gmock.h>

namespace Testing {

/// The game in its second balance mode.
class GearStage : public GameStage {
public:
    explicit GearStage(GameSetup setup = {}) : GameStage(InSecondMode(std::move(setup))) {}

    static Skyhaul::Inventory& Gear() { return Skyhaul::ChestMaster::Instance()->GetInventory(); }
    static Skyhaul::ChestOpener& Opener() { return Skyhaul::ChestMaster::Instance()->ChestOpener(); }
    static Skyhaul::ChestMasterDropChance& DropChance() { return Opener().GetMasterDropChance(); }
    static std::string TextOf(std::string_view path) { return Find<Engine::Text>(path).GetText(); }

    /// An item whose power is three quarters of its attack, and a tenth of its health.
    static Skyhaul::Item Piece(Skyhaul::ItemType type, int attack, int health = 0, int price = 10) {
        Skyhaul::Item item;
        item.Type = type;
        item.Level = 1;
        item.SkinId = 1;
        // Attack 100 with health 50 thus makes a power of 75 + 5 = 80.
        item.Stats = {attack, 0, health, 0, price};
        return item;
    }

    static void WearFullSet(int attack, int price = 10) {
        for (int slot = 0; slot < Skyhaul::ItemTypeCount; ++slot) {
            Gear().EquipItem(Piece(static_cast<Skyhaul::ItemType>(slot), attack, 0, price));
        }
    }

    void VisitChestMaster() {
        PlaceHero(Skyhaul::ChestMaster::Instance()->GetTransform().Position());
        AwaitPopup("ChestMasterPanel");
    }

    /// Up to the comparison.
    void OpenChest() {
        // A failed ASSERT leaves this helper but not the test that called it, which goes on
        // without the panel.
        ASSERT_TRUE(Tap("ChestButton"));
        AwaitPopup("CurrentGearPanel");
    }

    /// Until it has sprung up.
    void AwaitPopup(std::string_view name) {
        ASSERT_TRUE(RunUntil([&] { return TryFind(name) != nullptr; }, 5.0f)) << name;
        Run(0.6f);
    }

private:
    // Static because it runs before the base class is built; it overrides whatever mode the caller
    // asked for.
    static GameSetup InSecondMode(GameSetup setup) {
        setup.secondVersion = true;
        return setup;
    }
};

} // namespace Testing
