/*
 * Settles a reward request by the first means that applies: a ticket, the ad block setting, then
 * an advert. The last two end in OnFinishAds, which uses up the stored callback.
 */
#include "monetisation/ads/RewardedAdViewer.h"

#include "engine/core/Log.h"
#include "monetisation/ads/AdsManager.h"
#include "shell/startup/GameController.h"
#include "shell/wallet/CurrenciesController.h"

namespace Skyhaul {

void RewardedAdViewer::ShowRewardedAd(const Orvelle::SimpleBoolCallback& callback, const std::string& Placement) {
    CurrenciesController& wallet = *CurrenciesController::Instance();
    if (wallet.HasAmount(CurrencyType::Ticket, 1)) {
        // Spent before the callback runs, so code called from it sees the reduced count.
        wallet.Subtract(CurrencyType::Ticket, 1);
        Engine::Log::Info("Использован билет для пропуска рекламы.");
        return callback(true);
    }
    if (GameController::AdBlock()) {
        Engine::Log::Info("Включен adBlock. Пропускаю рекламу.");
        // Takes the route of a finished advert, so onAdWatched is raised here too.
        _currentRewardCallback = callback;
        return OnFinishAds(true);
    }
    const auto result =
        BrevantaAds::AdsManager::ShowRewarded(&Object(), {this, &RewardedAdViewer::OnFinishAds}, Placement);
    if (result != BrevantaAds::EResultCode::OK) {
        Engine::Log::Info("[Brevanta] Ad has not been loaded yet");
        return callback(false);
    }
    // Only now: a request refused during another's advert must not take over that advert's reward.
    _currentRewardCallback = callback;
}

void RewardedAdViewer::OnFinishAds(bool success) {
    Engine::Log::Info("Ad finished. Success: {}", success ? "True" : "False");
    // The member is emptied before the call, so a callback that starts another request can store a
    // new one without it being wiped afterwards.
    std::exchange(_currentRewardCallback, nullptr)(success);
    if (success) onAdWatched.Raise();
}

} // namespace Skyhaul
