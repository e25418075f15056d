/*
 * Offers the boosts on a repeating timer. Initialise prepares both handlers, lists them and starts
 * the Summon routine, which waits out the interval, then waits for popups to close, and calls
 * TakeDropTurn. The list has to be filled before the timer starts, because TakeDropTurn takes a
 * remainder by its size.
 */
#include "monetisation/boosts/TemporaryItemManager.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "progression/tutorial/Training.h"
#include "shell/popups/UIFactory.h"
#include "shell/startup/SoleInstance.h"

namespace Skyhaul {

void TemporaryItemManager::Describe(Engine::Fields& fields) {
    fields("summonInterval", summonInterval, Engine::AtLeast(0));
    fields("petHandler", petHandler);
    fields("weaponHandler", weaponHandler);
}

void TemporaryItemManager::Initialise(PetShop& petShop) {
    // A second manager stops here, without handlers or a timer.
    if (!BecomeSoleInstance(instance, *this)) return;
    petHandler->Initialise(petShop);
    weaponHandler->Initialise();
    itemHandlers = {petHandler, weaponHandler};
    StartSummonTimer();
}

void TemporaryItemManager::StartSummonTimer() {
    // The handle guards against two loops running side by side.
    if (!summonCoroutine) summonCoroutine = StartRoutine(Summon());
}

Engine::Routine TemporaryItemManager::Summon() {
    // The field limit admits 0 to 1, so that range, 1 included, is refused here and no drops come.
    if (summonInterval <= 1.0f) {
        Engine::Log::Error("TemporaryItemManager: summonInterval должен быть больше 1");
        co_return;
    }
    for (;;) {
        // Read before the wait, so a full interval follows the rescue's round: with 30 seconds and
        // a rescue at second 10, the round ending at 30 is skipped and the first offer comes at
        // 60.
        const bool isOffering = Training::Instance()->IsTrainingComplete(TrainingType::RESCUE_HOSTAGE);
        co_await Engine::Seconds(summonInterval);
        if (!isOffering) continue;
        while (UIFactory::Instance()->HasActivePopups()) co_await Engine::NextFrame();
        TakeDropTurn();
    }
}

/// Running boosts are passed over; the turn moves on by one even when all of them run.
void TemporaryItemManager::TakeDropTurn() {
    const auto moveOn = [this] { currentHandlerIndex = (currentHandlerIndex + 1) % itemHandlers.size(); };
    // With the pet boost running and index 0, one step leads to the weapon, which is dropped, and
    // the turn returns to 0. The count of tries ends the search when both run; DropOnGround then
    // does nothing.
    for (std::size_t tried = 0; tried < itemHandlers.size() && itemHandlers[currentHandlerIndex]->IsActive(); ++tried)
        moveOn();
    itemHandlers[currentHandlerIndex]->DropOnGround();
    moveOn();
}

} // namespace Skyhaul
