/*
 * Gives panels their common life: AttachTo ties the panel to its point and hides the HUD buttons,
 * and OnClosing undoes both. Between the two, derived panels greet through the trader and register
 * their buttons with Govern. Lessons build on that list, since LeadTo bars the close button and
 * each governed button, frees a single one and waits for its tap.
 */
#include "progression/panels/PointPanel.h"

#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "engine/content/Template.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "framework/audio/AudioController.h"
#include "gameplay/character/CharacterBehaviour.h"
#include "progression/tutorial/CharacterTraining.h"
#include "progression/tutorial/HandAnimated.h"
#include "progression/tutorial/Training.h"
#include "progression/vendors/points/PanelPoint.h"
#include "shell/hud/UIController.h"
#include "shell/wallet/CurrenciesController.h"

#include <utility>

namespace Skyhaul {

using namespace Engine;

void PointPanel::Describe(Fields& fields) {
    fields("closeButton", closeButton);
}

void PointPanel::AttachTo(PanelPoint* opener, std::string_view complaint) {
    // After a mismatch `point` stays null, which OnClosing checks, and the close button and the
    // HUD are left untouched.
    if (!opener) return Log::Error("{}", complaint);
    point = opener;
    closeButton->OnClick.Add(this, &PointPanel::OnClickedClose);
    UIController::Instance()->ShowButtons(false);
}

void PointPanel::OnClickedClose() {
    Orvelle::AudioController::PlayClick();
    DestroyPopup();
}

void PointPanel::OnClosing() {
    UIController::Instance()->ShowButtons(true);
    // The trader is null in a panel that never called Greet.
    if (trader) trader->SetBool("Interact", false);
    if (point) point->OnClose();
}

void PointPanel::Greet(Animator& traderAnimator, bool attentive) {
    trader = &traderAnimator;
    if (attentive) trader->SetBool("Interact", true);
    React("Hello");
}

void PointPanel::React(const char* trigger) const {
    if (trader) trader->SetTrigger(trigger);
}

void PointPanel::Govern(Button& button) {
    governed.emplace_back(&button);
}

void PointPanel::SetButtonsInteractable(bool interactable) {
    // The close button is kept outside `governed`, so it needs its own call.
    closeButton->SetInteractable(interactable);
    for (Button* button : governed) button->SetInteractable(interactable);
}

bool PointPanel::IsLearnt(TrainingType step) {
    return Training::Instance()->IsTrainingComplete(step);
}

bool PointPanel::CanPayInLesson(TrainingType step, CurrencyType currency, int price, int topUp) {
    CurrenciesController& wallet = *CurrenciesController::Instance();
    // The order matters: ClaimTopUp is reached only when the player is short, so one who can pay
    // keeps his claim. With 3 keys, a price of 5 and a top-up of 5, he ends with 8 and the check
    // below passes.
    if (!wallet.HasAmount(currency, price) && Training::Instance()->ClaimTopUp(step, currency)) {
        wallet.Add(currency, topUp);
    }
    return wallet.HasAmount(currency, price);
}

void PointPanel::Learn(TrainingType step) {
    Training::Instance()->CompleteTraining(step);
    CharacterBehaviour::Instance()->Training().NextTraining();
}

void PointPanel::LeadTo(Button& button, Callback<> afterTap) {
    Hand().Enable(Vec2(0.0f), button.GetTransform());
    SetButtonsInteractable(false);
    // Must follow the general lock, which has just turned this button off too if it is governed.
    button.SetInteractable(true);

    // Drops the listener from the previous step, so a later tap on that button can't set off the
    // callback meant for this one.
    if (awaitedButton) awaitedButton->OnClick.Remove(this, &PointPanel::OnLessonTap);
    awaitedButton = &button;
    afterAwaitedTap = std::move(afterTap);
    button.OnClick.Add(this, &PointPanel::OnLessonTap);
}

void PointPanel::OnLessonTap() {
    // The callback is taken out before it runs, because it may call LeadTo and store the next one;
    // clearing the member afterwards would wipe that out.
    std::exchange(afterAwaitedTap, nullptr)();
}

void PointPanel::LeadOut() {
    LeadTo(*closeButton);
}

void PointPanel::FinishLesson(TrainingType step) {
    Learn(step);
    LeadOut();
}

HandAnimated& PointPanel::Hand() {
    if (!_handAnimated) {
        _handAnimated = Training::HandAnimatedPrefab().Instantiate(&GetTransform()).GetComponent<HandAnimated>();
        _handAnimated->Init(HandAnimated::AnimationMode::Tap);
    }
    return *_handAnimated;
}

} // namespace Skyhaul
