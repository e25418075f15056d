#pragma once

namespace Skyhaul {

enum class CurrencyType { Coin, Key, Ticket };

} // namespace Skyhaul
