#include "framework/Components.h"

#include "engine/content/ComponentTypes.h"

namespace Orvelle {

void RegisterComponents() {}

} // namespace Orvelle
