/*
 * Finds the object's RectTransform on first use and remembers it.
 */
#include "engine/ui/Widget.h"

namespace Engine {

RectTransform& Widget::GetRectTransform() const {
    if (!rectTransform) rectTransform = &RectTransform::Of(Object());
    return *rectTransform;
}

} // namespace Engine
