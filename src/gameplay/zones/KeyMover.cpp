/*
 * Hands one key to the wallet on arrival, then disposes of itself.
 */
#include "gameplay/zones/KeyMover.h"

#include "shell/wallet/CurrenciesController.h"

namespace Skyhaul {

void KeyMover::OnReachedTarget() {
    CurrenciesController::Instance()->Receive(CurrencyType::Key, 1);
    Dispose();
}

} // namespace Skyhaul
