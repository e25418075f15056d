#pragma once

#include "engine/core/Event.h"

/// One operation to call back. Where several can listen, an `Engine::Event` holds a list of these.
namespace Orvelle {

using SimpleCallback = Engine::Callback<>;
using SimpleBoolCallback = Engine::Callback<bool>;
using SimpleFloatCallback = Engine::Callback<float>;
using SimpleIntCallback = Engine::Callback<int>;

} // namespace Orvelle
