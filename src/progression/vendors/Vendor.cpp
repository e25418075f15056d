/*
 * Holds the purchase sequence that vendors share: refuse at the top, take the coins, climb, save,
 * play the effect. The wallet, save and hero singletons it reaches must exist before the calls
 * that use them.
 */
#include "progression/vendors/Vendor.h"

#include "engine/core/Log.h"
#include "gameplay/character/CharacterBehaviour.h"
#include "progression/vendors/Ladder.h"
#include "shell/save/SaveController.h"
#include "shell/wallet/CurrenciesController.h"

namespace Skyhaul {

using namespace Engine;

bool Vendor::CanAfford(int price) {
    return CurrenciesController::Instance()->HasAmount(CurrencyType::Coin, price);
}

void Vendor::AddCoins(int amount) {
    CurrenciesController::Instance()->Add(CurrencyType::Coin, amount);
}

bool Vendor::BuyStep(const Ladder& ladder, int level, bool free, const StepLog& log,
                     const Orvelle::SimpleCallback& climb) {
    if (ladder.IsAtTop(level)) {
        Log::Info("{}", log.atTop);
        return false;
    }
    // The price is that of the step above: level 2 pays for step 3. Nothing has changed yet, so a
    // refusal needs no undoing.
    if (!free && !Pay(ladder.GetUpgradePrice(level), log.tooDear)) return false;

    SuccessReward(climb);
    if (!free) Log::Info("{}", log.bought);
    return true;
}

void Vendor::SuccessReward(const Orvelle::SimpleCallback& climb) {
    // Climbs before saving, or the file would keep the old level after the coins were spent.
    climb();
    SaveData();
    PlayUpgradeEffect();
}

bool Vendor::Pay(int price, const std::string& tooDear) {
    // The result is that of Subtract itself, so the purchase goes on only if the coins were taken.
    if (CanAfford(price)) return CurrenciesController::Instance()->Subtract(CurrencyType::Coin, price);
    Log::Info("{}", tooDear);
    return false;
}

void Vendor::PlayUpgradeEffect() {
    CharacterBehaviour::Instance()->PlayUpgradeEffect();
}

void Vendor::JoinSaveSystem() {
    LoadData();
    SaveController::Instance()->RegisterSaveable(*this);
}

SaveFile& Vendor::Saved() {
    return SaveController::Instance()->Settings();
}

} // namespace Skyhaul
