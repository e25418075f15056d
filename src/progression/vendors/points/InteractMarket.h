/*
 * Pairs the market popup's name with MarketPanel; the base classes do the rest.
 */
#pragma once

#include "progression/vendors/points/InteractPopupBase.h"

namespace Skyhaul {

class MarketPanel;

class InteractMarket final : public InteractPopupBase<MarketPanel> {
public:
    PopupsName PopupName() const override { return PopupsName::MARKET; }
};

} // namespace Skyhaul
