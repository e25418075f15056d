#pragma once

namespace Skyhaul {

/// Makes the advert and analytics wrappers, and the house adverts behind them, known to templates.
void RegisterPublisherComponents();

} // namespace Skyhaul
