/*
 * Binds the two answer buttons by field name; both must be set, as RateUs uses them without a null
 * check.
 */
#include "monetisation/rating/RateUsPanel.h"

#include "engine/content/Fields.h"
#include "engine/ui/Button.h"

namespace Skyhaul {

void RateUsPanel::Describe(Engine::Fields& fields) {
    fields("notMuchButton", notMuchButton);
    fields("loveItButton", loveItButton);
}

} // namespace Skyhaul
