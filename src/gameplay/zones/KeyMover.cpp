#include "gameplay/zones/KeyMover.h"

#include "shell/wallet/CurrenciesController.h"

namespace Skyhaul {

void KeyMover::OnReachedTarget() {
    CurrenciesController::Instance()->Add(CurrencyType::Key, 1);
    Dispose();
}

} // namespace Skyhaul
