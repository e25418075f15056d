/*
 * Puts a question to the player, runs the action behind the chosen button, then closes the popup.
 */
#include "progression/panels/gear/AreYouSurePanel.h"

#include "engine/content/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioController.h"

namespace Skyhaul {

void AreYouSurePanel::Describe(Engine::Fields& fields) {
    fields("_descriptionTMP", _descriptionTMP);
    fields("yesButton", yesButton);
    fields("noButton", noButton);
}

void AreYouSurePanel::Initialise(std::string_view description, const Orvelle::SimpleCallback& yesAction,
                                 const Orvelle::SimpleCallback& noAction) {
    _descriptionTMP->SetText(description);
    // The action is captured by value, since the caller's reference may be gone by the time the
    // player answers.
    yesButton->OnClick.Add(this, [this, yesAction] { ClickedYes(yesAction); });
    noButton->OnClick.Add(this, [this, noAction] { ClickedNo(noAction); });
}

void AreYouSurePanel::Answer(const Orvelle::SimpleCallback& action) {
    // Runs while the popup still exists; destruction is asked for last.
    action();
    Orvelle::AudioController::PlayClick();
    DestroyPopup();
}

} // namespace Skyhaul
