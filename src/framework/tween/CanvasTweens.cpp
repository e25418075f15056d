/*
 * Starts tweens on canvas widgets, images and texts. Each builder picks a case type, finds the
 * target and passes the timing and the constructor arguments to StartCase. Most cases are plain
 * accessor pairs blended by PropertyCase; the classes here override Invoke where a step needs more
 * than a blend. Builders that take a widget go through RectOf first, so the case works on the
 * rectangle and not on the component passed in.
 */
#include "framework/tween/CanvasTweens.h"

#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/WorldText.h"
#include "framework/tween/CanvasProperties.h"

namespace Orvelle {

using namespace Engine;

namespace {

using TweenCaseRectTransformAnchoredPosition = PropertyCase<Properties::AnchoredPosition>;
using TweenCaseRectTransformAnchoredPosition3D = PropertyCase<Properties::AnchoredPosition3D>;
using TweenCaseRectTransformSizeScale = PropertyCase<Properties::Size>;
using TweenCaseLayoutElementPrefferedHeight =
    PropertyCase<Accessors<LayoutElement, &LayoutElement::PreferredHeight, &LayoutElement::SetPreferredHeight>>;
using TweenCaseGraphicColor = PropertyCase<Properties::GraphicColor>;
using TweenCaseGraphicFade = PropertyCase<Channel<Properties::GraphicColor, 3>>;
using TweenCaseCanvasGroupFade = PropertyCase<Properties::GroupAlpha>;
using TweenCaseImageFill = PropertyCase<Accessors<Image, &Image::FillAmount, &Image::SetFillAmount>>;

// Drops the fraction of each blended size, so a step that comes to 14.7 sets 14. Truncation goes
// toward zero, so a growing text reaches a size when the blend does, not half a unit earlier.
class TweenCaseStyledTextFontSize final : public PropertyCase<Accessors<Text, &Text::FontSize, &Text::SetFontSize>> {
public:
    using PropertyCase::PropertyCase;

private:
    void Invoke(float) override { Apply(std::trunc(Blended())); }
};

// A text is one kind of graphic, on the canvas and in the world.
using TweenCaseTextFontSize = TweenCaseStyledTextFontSize;
using TweenCaseTextMeshFontSize = TweenCaseStyledTextFontSize;
using TweenCaseTextMeshColor = TweenCaseGraphicColor;
using TweenCaseTextMeshFade = TweenCaseGraphicFade;

// Bends the path by changing the height aimed for at each step, while x follows the plain blend.
class TweenCaseRectTransformAnchoredPositionWithVerticalOffset final : public TweenCaseRectTransformAnchoredPosition {
public:
    TweenCaseRectTransformAnchoredPositionWithVerticalOffset(RectTransform& target, Vec2 result, Curve offset)
        : PropertyCase(target, result), verticalOffset(std::move(offset)) {}

private:
    void Invoke(float) override {
        // The curve is read at the plain progress, the blend at the eased one. From height 0 to
        // 100 with linear easing, a curve value of 1.5 at halfway aims for 150 and gives 75
        // instead of 50. Where the curve reads 1 the step is an ordinary blend.
        Apply(LerpUnclamped(startValue, resultValue * Vec2(1.0f, verticalOffset.Evaluate(state)), EasedState()));
    }

    Curve verticalOffset;
};

class TweenCaseRectTransformShake final : public TweenCaseRectTransformAnchoredPosition {
public:
    // The current position is passed as the result, so the tween's target is the place where it
    // began.
    TweenCaseRectTransformShake(RectTransform& target, float size)
        : PropertyCase(target, target.AnchoredPosition()), magnitude(size) {}

private:
    // Each offset is taken from the start and not from the last step, so the jitter does not
    // drift. Its reach follows the eased progress: with magnitude 10 and an eased state of 0.5,
    // the offset is at most 5.
    void Invoke(float) override { Apply(startValue + Random::InsideUnitCircle() * magnitude * EasedState()); }

    float magnitude;
};

// Goes through the owning object, so a const component of any kind on it yields a rectangle that
// can be changed.
RectTransform& RectOf(const Component& widget) {
    return RectTransform::Of(widget.Object());
}

} // namespace

inline namespace TweenExtensions {

TweenHandle DOAnchoredPosition(const Component& widget, Vec2 resultValue, TweenTiming timing) {
    return StartCase<TweenCaseRectTransformAnchoredPosition>(timing, RectOf(widget), resultValue);
}

// The type of the target value selects the overload; a Vec3 drives the 3D position property
// instead of the 2D one.
TweenHandle DOAnchoredPosition(const Component& widget, Vec3 resultValue, TweenTiming timing) {
    return StartCase<TweenCaseRectTransformAnchoredPosition3D>(timing, RectOf(widget), resultValue);
}

TweenHandle DOSize(const Component& widget, Vec2 resultValue, TweenTiming timing) {
    return StartCase<TweenCaseRectTransformSizeScale>(timing, RectOf(widget), resultValue);
}

TweenHandle DOPreferredHeight(LayoutElement& target, float resultValue, TweenTiming timing) {
    return StartCase<TweenCaseLayoutElementPrefferedHeight>(timing, target, resultValue);
}

TweenHandle DOColor(Graphic& target, Color resultValue, TweenTiming timing) {
    return StartCase<TweenCaseGraphicColor>(timing, target, resultValue);
}

// Uses the same case type as the Graphic overload, so a change to that case affects both kinds of
// text.
TweenHandle DOColor(WorldText& target, Color resultValue, TweenTiming timing) {
    return StartCase<TweenCaseTextMeshColor>(timing, target, resultValue);
}

// Animates channel 3 of the graphic's colour as a single float, whereas the CanvasGroup overload
// drives the group's own alpha.
TweenHandle DOFade(Graphic& target, float resultValue, TweenTiming timing) {
    return StartCase<TweenCaseGraphicFade>(timing, target, resultValue);
}

TweenHandle DOFade(WorldText& target, float resultValue, TweenTiming timing) {
    return StartCase<TweenCaseTextMeshFade>(timing, target, resultValue);
}

TweenHandle DOFade(CanvasGroup& target, float resultValue, TweenTiming timing) {
    return StartCase<TweenCaseCanvasGroupFade>(timing, target, resultValue);
}

TweenHandle DOFillAmount(Image& target, float resultValue, TweenTiming timing) {
    return StartCase<TweenCaseImageFill>(timing, target, resultValue);
}

// The size is converted because the case blends floats; the steps are cut back to whole numbers in
// Invoke.
TweenHandle DOFontSize(Text& target, int resultValue, TweenTiming timing) {
    return StartCase<TweenCaseTextFontSize>(timing, target, static_cast<float>(resultValue));
}

TweenHandle DOFontSize(WorldText& target, int resultValue, TweenTiming timing) {
    return StartCase<TweenCaseTextMeshFontSize>(timing, target, static_cast<float>(resultValue));
}

TweenHandle DOFontSize(Text& target, float resultValue, TweenTiming timing) {
    return StartCase<TweenCaseStyledTextFontSize>(timing, target, resultValue);
}

TweenHandle DOAnchoredPositionWithVerticalOffset(const Component& widget, Vec2 resultValue, Curve verticalOffset,
                                                 TweenTiming timing) {
    return StartCase<TweenCaseRectTransformAnchoredPositionWithVerticalOffset>(timing, RectOf(widget), resultValue,
                                                                               std::move(verticalOffset));
}

TweenHandle DOAnchoredPositionShake(const Component& widget, float magnitude, TweenTiming timing) {
    return StartCase<TweenCaseRectTransformShake>(timing, RectOf(widget), magnitude);
}

// The target is fixed from the size at the time of this call, before any delay has passed. A size
// of (200, 50) with 1.5 aims for (300, 75), and a second call made midway multiplies the size
// reached by then.
TweenHandle DOSizeScale(const Component& widget, float resultValue, TweenTiming timing) {
    return DOSize(widget, RectOf(widget).Size() * resultValue, timing);
}

} // namespace TweenExtensions
} // namespace Orvelle
