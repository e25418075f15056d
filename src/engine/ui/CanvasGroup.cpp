/*
 * Gives the painter its alpha as a tint, before anything on the object is painted.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/content/Fields.h"
#include "engine/ui/Painter.h"

namespace Engine {

void CanvasGroup::Describe(Fields& fields) {
    fields("alpha", alpha, Share);
}

void CanvasGroup::Prepare(Painter& painter) const {
    painter.Tint({One, alpha});
}

} // namespace Engine
