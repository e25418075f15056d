/*
 * Keeps the turn order and the timer behind the boost drops. Initialise comes before any other
 * use, as it readies the handlers and fills the list that the timer's routine walks. The timer can
 * then be stopped and started from outside.
 */
#pragma once

#include "monetisation/boosts/TemporaryItemHandlers.h"

namespace Skyhaul {

/// Once the tutorial's hostage is free, offers the boosts in turn.
class TemporaryItemManager final : public Engine::Component {
public:
    static TemporaryItemManager* Instance() { return instance; }

    void Initialise(PetShop& petShop);
    void StartSummonTimer();
    // The turn index is left alone, so later drops carry on from the same handler.
    void StopSummonTimer() { summonCoroutine.Stop(); }

    TemporaryPetHandler& PetHandler() const { return *petHandler; }
    TemporaryWeaponHandler& WeaponHandler() const { return *weaponHandler; }

private:
    void Describe(Engine::Fields& fields) override;
    Engine::Routine Summon();
    void TakeDropTurn();

    static inline Engine::Ref<TemporaryItemManager> instance;

    float summonInterval = 30.0f; ///< Seconds.
    Engine::Ref<TemporaryPetHandler> petHandler;
    Engine::Ref<TemporaryWeaponHandler> weaponHandler;
    // The same two handlers seen through their common interface; their order here is the order of
    // turns.
    std::vector<Engine::Ref<ITemporaryItemHandler>> itemHandlers;
    Engine::RoutineHandle summonCoroutine;
    std::size_t currentHandlerIndex = 0; ///< Whose turn is next.
};

} // namespace Skyhaul
