#pragma once

#include <string>

namespace BrevantaAds {

enum class EResultCode { OK, NOT_LOADED, ADS_FREE, ON_COOLDOWN, ERROR };

enum class EAdType { REWARDED, INTER, BANNER };

/// The advert being shown, as analytics reports it.
struct AdInfo {
    std::string Placement;
    EAdType AdType = EAdType::REWARDED;
    bool HasInternet = true;
    std::string Availability = "available"; ///< Or "not_available", "watched", "canceled", "waited".
};

} // namespace BrevantaAds
