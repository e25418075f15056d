#pragma once

namespace Orvelle {

/// Makes the framework's components known to templates.
void RegisterComponents();

} // namespace Orvelle
