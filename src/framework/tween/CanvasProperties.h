#pragma once

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/tween/PropertyCase.h"

namespace Orvelle::Properties {

using Engine::CanvasGroup;
using Engine::Graphic;
using Engine::RectTransform;

using AnchoredPosition =
    Accessors<RectTransform, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition>;
using AnchoredPosition3D =
    Accessors<RectTransform, &RectTransform::AnchoredPosition3D, &RectTransform::SetAnchoredPosition3D>;
using Size = Accessors<RectTransform, &RectTransform::Size, &RectTransform::SetSize>;
using GraphicColor = Accessors<Graphic, &Graphic::GetColor, &Graphic::SetColor>;
using GroupAlpha = Accessors<CanvasGroup, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha>;

} // namespace Orvelle::Properties
