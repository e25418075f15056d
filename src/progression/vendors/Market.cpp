/*
 * Sells steps of carrying capacity and turns wads into coins at a rate that follows the achieved
 * enemy level. BuyStep charges for a step, climbs the ladder and saves. Loading restores only the
 * level number, so LoadUpgrades has to run once the hero exists to put the capacity in force.
 */
#include "progression/vendors/Market.h"

#include "engine/content/Fields.h"
#include "engine/services/SaveFile.h"
#include "gameplay/character/CharacterBehaviour.h"
#include "gameplay/character/CharacterInteraction.h"
#include "shell/levels/DifficultyController.h"
#include "shell/levels/LevelController.h"
#include "shell/startup/SoleInstance.h"

#include <fmt/core.h>

namespace Skyhaul {

using namespace Engine;

namespace {

constexpr std::string_view SAVE_KEY = "Market.Capacity.Lvl";
constexpr float BASE_EXCHANGE_MULTIPLIER = 1.4f;

} // namespace

void MoneyCapacityUpgrade::ApplyUpgrade() const {
    CharacterBehaviour::Instance()->Interaction().SetAvailableSlots(maxSlots);
}

void MoneyCapacityUpgrade::Describe(Fields& fields) {
    Upgrade::Describe(fields);
    fields("maxSlots", maxSlots, AtLeast(0));
}

void Market::Describe(Fields& fields) {
    fields("moneyCapacityUpgradeZero", capacity.zero);
    fields("moneyCapacityUpgrades", capacity.steps, NotEmpty());
    fields.Check(!capacity.steps.empty(), "at least one capacity step");
}

float Market::ExchangeMultiplier() {
    return DifficultyController::GetExchangeMultiplier(LevelController::CurrentAchievedEnemyLevel(),
                                                       BASE_EXCHANGE_MULTIPLIER);
}

// Rounds once for the whole pile, so splitting it can change the total: at a multiplier of 1.4,
// three wads together give 4 (from 4.2), but one at a time they give 3.
int Market::CoinsFor(int wads) {
    return RoundToInt(ExchangeMultiplier() * static_cast<float>(wads));
}

void Market::Initialise() {
    if (BecomeSoleInstance(instance, *this)) JoinSaveSystem();
}

void Market::LoadUpgrades() {
    capacity.Apply(currentCapacityLevel);
}

bool Market::BuyCapacityUpgrade(bool free) {
    // The success message is built before the climb, hence the + 1: a purchase from level 2
    // reports level 3.
    return BuyStep(capacity, currentCapacityLevel, free,
                   {"Достигнут максимальный уровень улучшения вместимости.",
                    "Недостаточно валюты для покупки улучшения вместимости.",
                    fmt::format("Улучшение вместимости на уровне {0} успешно приобретено.", currentCapacityLevel + 1)},
                   [this] { capacity.Climb(currentCapacityLevel); });
}

void Market::SaveData() {
    Saved().Save(SAVE_KEY, currentCapacityLevel);
}

void Market::LoadData() {
    // A saved level above the ladder drops to its top: 7 becomes 5 when there are five steps.
    currentCapacityLevel = capacity.Clamp(Saved().Load(SAVE_KEY, 0));
}

} // namespace Skyhaul
