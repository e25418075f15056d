#pragma once

#include "progression/tutorial/TrainingType.h"
#include "shell/popups/Popup.h"
#include "shell/wallet/CurrencyType.h"

#include <vector>

namespace Engine {
class Animator;
class Button;
} // namespace Engine

namespace Skyhaul {

class HandAnimated;
class PanelPoint;

/// A panel that a point in the world opens: its close button, its trader's reactions and the tutorial's hand.
class PointPanel : public Popup, public IPopupPanel {
protected:
    using Popup::Popup;

    void Describe(Engine::Fields& fields) override;
    void OnClosing() override;

    /// Takes the point that opened the panel, and wires the close button. One of another class gives null and logs
    /// `complaint`.
    template <class Point>
    Point* Attach(InteractBase& opener, std::string_view complaint) {
        auto* expected = dynamic_cast<Point*>(&opener);
        AttachTo(expected, complaint);
        return expected;
    }

    /// The trader says hello and, when `attentive`, keeps serving until the panel closes.
    void Greet(Engine::Animator& traderAnimator, bool attentive = true);
    /// Sets a trigger of the trader, where there is one.
    void React(const char* trigger) const;

    /// Puts a button under the rule of `SetButtonsInteractable` and `LeadTo`. The close button always is.
    void Govern(Engine::Button& button);
    void SetButtonsInteractable(bool interactable);

    static bool IsLearnt(TrainingType step);
    /// Whether the player can pay `price` in the lesson of the step. The first time that he cannot, the lesson gives
    /// him `topUp`, and never again.
    static bool CanPayInLesson(TrainingType step, CurrencyType currency, int price, int topUp);
    /// Completes the step and lets the guide go on.
    static void Learn(TrainingType step);
    /// Puts the tutorial's hand on `button` and bars the other governed ones. `afterTap` runs once, after the
    /// button's own work.
    void LeadTo(Engine::Button& button, Engine::Callback<> afterTap = nullptr);
    /// Leads to the close button alone. A lesson that the player cannot pay for does so, and waits for his next visit.
    void LeadOut();
    /// Learns the step and leads to the close button.
    void FinishLesson(TrainingType step);
    HandAnimated& Hand(); ///< Made, hidden, when it is first needed.

private:
    void AttachTo(PanelPoint* opener, std::string_view complaint);
    void OnClickedClose();
    void OnLessonTap();

    Engine::Ref<Engine::Button> closeButton;

    Engine::Ref<PanelPoint> point;
    Engine::Ref<Engine::Animator> trader;
    std::vector<Engine::Ref<Engine::Button>> governed;
    Engine::Ref<HandAnimated> _handAnimated;
    Engine::Ref<Engine::Button> awaitedButton;
    Engine::Callback<> afterAwaitedTap;
};

} // namespace Skyhaul
