/*
 * Turns error codes into text and joins one revenue listener to the events of all formats.
 */
#include "monetisation/ads/AdMediationService.h"

namespace BrevantaAds {

std::string ErrorCodeName(AdErrorCode code) {
    switch (code) {
    case AdErrorCode::Unspecified: return "Unspecified";
    case AdErrorCode::NoFill: return "NoFill";
    case AdErrorCode::FullscreenAdAlreadyShowing: return "FullscreenAdAlreadyShowing";
    case AdErrorCode::FullscreenAdNotReady: return "FullscreenAdNotReady";
    case AdErrorCode::ScreensNotKept: return "ScreensNotKept";
    }
    // Reached by codes without an enumerator, which the service may give: 500 becomes "500".
    return std::to_string(static_cast<int>(code));
}

void AdMediationService::AddRevenueListener(const Engine::Callback<const MediatedAd&>& listener) {
    // The listener is added once per format, so it has to tell formats apart by the advert it
    // receives.
    for (Callbacks& format : callbacks) format.revenuePaid.Add(listener);
}

} // namespace BrevantaAds
