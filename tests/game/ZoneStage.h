/*
 * Adds shortcuts to the running game for tests about zones: finding a zone and its gate, picking
 * spots on either side of that gate, and securing a zone by killing its enemies. The lookups are
 * static and go through the current level each time, so they need a loaded stage but keep no state
 * of their own.
 */
#pragma once

#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "game_support/GameStage.h"
#include "gameplay/character/CharacterBehaviour.h"
#include "gameplay/character/CharacterInteraction.h"
#include "gameplay/character/MoneyInventory.h"
#include "gameplay/enemies/BaseEnemyBehaviour.h"
#include "gameplay/zones/UnlockerZone.h"
#include "gameplay/zones/Zone.h"
#include "gameplay/zones/ZoneManager.h"
#include "shell/levels/LevelController.h"

#include <gtest/gtest.h>

namespace Testing {

/// The game, with short ways to its zones.
class ZoneStage : public GameStage {
public:
    using GameStage::GameStage;

    static constexpr int BossZone = 3;

    static Skyhaul::ZoneManager& World() { return *Skyhaul::LevelController::ZoneManager(); }
    // The result of the search is dereferenced at once, so the number must belong to a zone of the
    // loaded world.
    static Skyhaul::Zone& Zone(int number) { return *World().FindZoneByNumber(number); }
    static Skyhaul::UnlockerZone& Gate(int number) { return Zone(number).Unlocker(); }
    static Skyhaul::MoneyInventory& Carried() { return Hero().Interaction().MoneyInventory(); }

    static Engine::Vec3 PlaceOf(const Engine::Component& component) { return component.GetTransform().Position(); }
    static Engine::Vec3 Before(int gate) { return Engine::Flat(Gate(gate).PaymentTrigger().WorldBounds().center); }
    static Engine::Vec3 Beyond(int gate) { return PlaceOf(Gate(gate)) + Engine::Forward * 7.0f; }

    /// The text of the object of that name below `owner`; empty while it is hidden.
    static std::string TextOf(const Engine::Component& owner, std::string_view name) {
        // The named object must exist below the owner even when hidden, since it is dereferenced
        // before its visibility is checked.
        Engine::SceneObject& label = owner.GetTransform().Find(name)->Object();
        return label.IsActiveInHierarchy() ? label.GetComponent<Engine::Text>()->GetText() : "";
    }

    static void Slay(Skyhaul::BaseEnemyBehaviour& enemy) {
        enemy.TakeDamage(1e6f, PlaceOf(enemy), Engine::Forward, false, false);
    }

    /// Kills all its enemies, wherever the hero is, and waits until it is secured.
    void Clear(int zone) {
        for (auto* enemy : Zone(zone).GetAllAliveEnemies()) Slay(*enemy);
        EXPECT_TRUE(RunUntil([zone] { return Zone(zone).IsZoneSecured(); }, 1.1f));
    }

    // Waits up to 121 seconds of game time for a secured zone to lose that state. It returns at
    // once if the zone is not secured, so clear it first.
    void AwaitReset(int zone) {
        EXPECT_TRUE(RunUntil([zone] { return !Zone(zone).IsZoneSecured(); }, 121.0f));
    }
};

} // namespace Testing
