#include "progression/tutorial/HandAnimated.h"

#include "engine/content/Fields.h"
#include "engine/content/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/utilities/CoreExtensions.h"
#include "progression/tutorial/Training.h"

namespace Skyhaul {
namespace {

using Engine::Vec2;
using Orvelle::TweenSequence;
using enum Orvelle::Ease::Type;

constexpr Vec2 RestPosition{0.0f, 0.0f};
constexpr Vec2 RestSize{128.0f, 128.0f};
constexpr Vec2 PressedPosition{-25.0f, 25.0f};
constexpr Vec2 PressedSize{100.0f, 100.0f};
constexpr float TapSeconds = 0.3f;
constexpr float HoldSeconds = 0.5f;

} // namespace

void HandAnimated::Describe(Engine::Fields& fields) {
    fields("_myRectTransform", _myRectTransform);
    fields("_moveTransform", _moveTransform);
    fields("_handImage", _handImage);
}

HandAnimated& HandAnimated::Create(Engine::Transform& parent) {
    const Engine::Ref<HandAnimated> hand =
        Training::HandAnimatedPrefab().Instantiate(&parent).GetComponent<HandAnimated>();
    hand->Init(AnimationMode::Tap);
    return *hand;
}

void HandAnimated::Init(AnimationMode mode) {
    if (mode == AnimationMode::Tap) {
        InitializeTapAnimation();
    } else {
        InitializeHoldAnimation();
    }
    Hide();
}

void HandAnimated::InitializeTapAnimation() {
    KillTweens();
    _tweenPos =
        TweenSequence().Append(TapSeconds, CubicInOut, Move(RestPosition, PressedPosition)).LoopBackAndForth()->Pause();
    _tweenSize =
        TweenSequence().Append(TapSeconds, CircInOut, Resize(RestSize, PressedSize)).LoopBackAndForth()->Pause();
}

void HandAnimated::InitializeHoldAnimation() {
    KillTweens();
    _tweenPos = TweenSequence()
                    .Append(HoldSeconds, QuadOut, Move(RestPosition, PressedPosition))
                    .Join(HoldSeconds, QuadOut, Resize(RestSize, PressedSize))
                    .AppendInterval(HoldSeconds)
                    .Append(HoldSeconds, QuadOut, Move(PressedPosition, RestPosition))
                    .Join(HoldSeconds, QuadOut, Resize(PressedSize, RestSize))
                    .AppendInterval(HoldSeconds)
                    .LoopFromStart()
                    ->Pause();
}

void HandAnimated::Show() {
    Object().SetActive(true);
    if (_tweenPos) _tweenPos->Resume();
    if (_tweenSize) _tweenSize->Resume();
}

void HandAnimated::Hide() {
    Object().SetActive(false);
    if (_tweenPos) _tweenPos->Pause();
    if (_tweenSize) _tweenSize->Pause();
}

void HandAnimated::Enable(Vec2 anchoredPosition, Engine::Transform& parent) {
    Show();
    _handImage->SetEnabled(true);
    GetTransform().SetParent(&parent, false);
    Orvelle::ResetLocal(GetTransform());
    _myRectTransform->SetAnchoredPosition(anchoredPosition);

    // Over the button's neighbours, yet under whatever covers the button's own canvas.
    const auto* below = parent.Object().GetComponentInParents<Engine::Canvas>();
    if (auto* own = GetComponent<Engine::Canvas>(); own && below) own->SetSortOrder(below->SortOrder() + 1);
}

void HandAnimated::Disable() {
    Hide();
    _handImage->SetEnabled(false);
}

void HandAnimated::KillTweens() {
    Orvelle::KillActive(_tweenPos);
    Orvelle::KillActive(_tweenSize);
}

TweenSequence::Apply HandAnimated::Move(Vec2 from, Vec2 to) {
    return {this, [=, this](float t) { _moveTransform->SetAnchoredPosition(Engine::Lerp(from, to, t)); }};
}

TweenSequence::Apply HandAnimated::Resize(Vec2 from, Vec2 to) {
    return {this, [=, this](float t) { _moveTransform->SetSize(Engine::Lerp(from, to, t)); }};
}

} // namespace Skyhaul
