#include "progression/tutorial/Training.h"

#include "engine/content/Fields.h"
#include "engine/services/Record.h"
#include "monetisation/services/AnalyticsManager.h"
#include "shell/popups/Prefabs.h"
#include "shell/save/SaveController.h"
#include "shell/startup/SoleInstance.h"

namespace Skyhaul {
namespace {

constexpr std::string_view SaveKey = "Training";
constexpr std::string_view TopUpsKey = "Training.TopUps";

struct TopUpsSaveData {
    void Describe(Engine::RecordFields& fields) {
        fields("coins", coins);
        fields("keys", keys);
    }

    int coins = 0;
    int keys = 0;
};

/// In the order of `TrainingType`.
constexpr std::array Descriptions{
    "Swipe gesture tutorial",     "Clear first zone",
    "First Return to the market", "Exchange in the market",
    "Upgrade storage capacity",   "Upgrade weapon in armory",
    "Purchase pet in pet shop",   "Kill enemies and open bridge",
    "Rescue the hostage",         "Exchange with full inventory",
    "Purchase vehicle",           "Use vehicle",
    "Drop chance increase",       "Drop chance timer skip",
    "All loot box opening",
};

} // namespace

void Training::Describe(Engine::Fields& fields) {
    fields("handAnimatedPrefab", handAnimatedPrefab);
}

const Engine::Template& Training::HandAnimatedPrefab() {
    return *instance->handAnimatedPrefab->Get(0);
}

void Training::CustomEventTutorial(TrainingType type) {
    BrevantaAnalytics::AnalyticsManager::CustomEvent(
        "tutorial_completed",
        {{"step_name", std::string(Engine::NameOf(type))}, {"description", std::string(GetTrainingDescription(type))}},
        true);
}

std::string_view Training::GetTrainingDescription(TrainingType type) {
    const auto index = static_cast<std::size_t>(type);
    return index < Descriptions.size() ? Descriptions[index] : "Unknown training type";
}

void Training::Initialise() {
    if (!BecomeSoleInstance(instance, *this)) Engine::Log::Info("Training клон уничтожен");
    LoadData();
    SaveController::Instance()->RegisterSaveable(*this);
}

void Training::CompleteTraining(TrainingType type) {
    _trainingProgress |= TrainingBit(type);
    SaveData();
    CustomEventTutorial(type);
}

void Training::ResetTraining(TrainingType type) {
    _trainingProgress &= ~TrainingBit(type);
    SaveData();
}

bool Training::ClaimTopUp(TrainingType lesson, CurrencyType currency) {
    int& given = currency == CurrencyType::Coin ? _coinTopUps : _keyTopUps;
    if (currency == CurrencyType::Ticket || (given & TrainingBit(lesson)) != 0) return false;
    given |= TrainingBit(lesson);
    SaveData();
    return true;
}

void Training::SaveData() {
    SaveController::Instance()->Settings().Save(SaveKey, _trainingProgress);
    SaveController::Instance()->Settings().Save(TopUpsKey, TopUpsSaveData{_coinTopUps, _keyTopUps});
}

void Training::LoadData() {
    _trainingProgress = SaveController::Instance()->Settings().Load(SaveKey, 0);
    const auto topUps = SaveController::Instance()->Settings().Load(TopUpsKey, TopUpsSaveData());
    _coinTopUps = topUps.coins;
    _keyTopUps = topUps.keys;
}

} // namespace Skyhaul
