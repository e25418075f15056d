/*
 * Describes what a widget asks of its layout; a height set from code also invalidates the parent's
 * layout.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/content/Fields.h"

namespace Engine {

void LayoutElement::Describe(Fields& fields) {
    fields("preferredWidth", preferredSize.x);
    fields("preferredHeight", preferredSize.y);
    fields("flexible", flexible);
    fields("ignoreLayout", ignoreLayout);
}

void LayoutElement::SetPreferredHeight(float value) {
    preferredSize.y = value;
    GetRectTransform().InvalidateParentLayout();
}

} // namespace Engine
