#pragma once

#include "engine/core/Math.h"
#include "framework/tween/TweenCase.h"

namespace Engine {
class CanvasGroup;
class Component;
class Graphic;
class Image;
class LayoutElement;
class Text;
class WorldText;
} // namespace Engine

/// Builders for widgets and texts. A `widget` is a rectangle, or a graphic that stands for its rectangle.
namespace Orvelle {
inline namespace TweenExtensions {

TweenHandle DOAnchoredPosition(const Engine::Component& widget, Engine::Vec2 resultValue, TweenTiming timing);
TweenHandle DOAnchoredPosition(const Engine::Component& widget, Engine::Vec3 resultValue, TweenTiming timing);
/// On the way, the height aimed for is scaled by the curve.
TweenHandle DOAnchoredPositionWithVerticalOffset(const Engine::Component& widget, Engine::Vec2 resultValue,
                                                 Engine::Curve verticalOffset, TweenTiming timing);
TweenHandle DOAnchoredPositionShake(const Engine::Component& widget, float magnitude, TweenTiming timing);
TweenHandle DOSize(const Engine::Component& widget, Engine::Vec2 resultValue, TweenTiming timing);
TweenHandle DOSizeScale(const Engine::Component& widget, float resultValue, TweenTiming timing);
TweenHandle DOPreferredHeight(Engine::LayoutElement& target, float resultValue, TweenTiming timing);

TweenHandle DOColor(Engine::Graphic& target, Engine::Color resultValue, TweenTiming timing);
TweenHandle DOColor(Engine::WorldText& target, Engine::Color resultValue, TweenTiming timing);
TweenHandle DOFade(Engine::Graphic& target, float resultValue, TweenTiming timing);
TweenHandle DOFade(Engine::WorldText& target, float resultValue, TweenTiming timing);
TweenHandle DOFade(Engine::CanvasGroup& target, float resultValue, TweenTiming timing);
TweenHandle DOFillAmount(Engine::Image& target, float resultValue, TweenTiming timing);

// On the way, sizes are whole numbers.
TweenHandle DOFontSize(Engine::Text& target, int resultValue, TweenTiming timing);
TweenHandle DOFontSize(Engine::WorldText& target, int resultValue, TweenTiming timing);
TweenHandle DOFontSize(Engine::Text& target, float resultValue, TweenTiming timing);

} // namespace TweenExtensions
} // namespace Orvelle
