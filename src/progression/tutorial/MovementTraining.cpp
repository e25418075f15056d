#include "progression/tutorial/MovementTraining.h"

#include "engine/content/Fields.h"
#include "engine/scene/Time.h"
#include "engine/ui/RectTransform.h"
#include "framework/tween/TweenSequence.h"
#include "gameplay/character/CharacterBehaviour.h"
#include "gameplay/character/CharacterMovement.h"
#include "progression/tutorial/Training.h"

namespace Skyhaul {
namespace {

constexpr float SecondsToWalk = 1.0f;
constexpr float SecondsPerRound = 2.0f;

Orvelle::CatmullRomPath FigureOfEight(Engine::Vec2 centre) {
    constexpr int Points = 36;
    constexpr int Resolution = 10;
    constexpr float HalfWidth = 141.42136f;
    std::vector<Engine::Vec3> points;
    for (int index = 0; index <= Points; ++index) {
        const float t = static_cast<float>(index % Points) * 2.0f * Engine::Pi / Points;
        const float x = HalfWidth * std::cos(t) / (1.0f + std::sin(t) * std::sin(t));
        points.emplace_back(centre.x + x, centre.y + x * std::sin(t), 0.0f);
    }
    return {points, Resolution};
}

} // namespace

void MovementTraining::Describe(Engine::Fields& fields) {
    fields("_handTransform", _handTransform);
}

void MovementTraining::Activate() {
    characterMovement = &CharacterBehaviour::Instance()->Movement();
    const auto place = [this, path = FigureOfEight(_handTransform->AnchoredPosition())](float progress) {
        _handTransform->SetAnchoredPosition3D(path.PointAt(progress));
    };
    place(0.0f);
    _handTween =
        Orvelle::TweenSequence().Append(SecondsPerRound, Orvelle::Ease::Type::Linear, {this, place}).LoopFromStart();
}

void MovementTraining::Update() {
    if (!characterMovement || !characterMovement->IsMoving()) return;
    timer += Engine::Time::Delta();
    if (timer < SecondsToWalk) return;
    Training::Instance()->CompleteTraining(TrainingType::SWIPE_TUTORIAL);
    DestroyPopup();
}

} // namespace Skyhaul
