/*
 * Decides when the rating question may appear, shows it and remembers the answer. Leaving zone 0
 * leads to Show, which has the popup built and its buttons wired by WirePanel. Either button
 * records its answer and goes through CloseQuestion, which saves and removes the panel. Initialise
 * must run first, since it loads the saved state and works out whether the wait is over.
 */
#include "monetisation/rating/RateUs.h"

#include "engine/content/Fields.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "framework/audio/AudioController.h"
#include "gameplay/zones/Zone.h"
#include "gameplay/zones/ZoneManager.h"
#include "monetisation/rating/RateUsPanel.h"
#include "monetisation/services/AnalyticsManager.h"
#include "shell/levels/LevelController.h"
#include "shell/popups/UIFactory.h"
#include "shell/save/SaveController.h"

namespace Skyhaul {
namespace {

constexpr std::string_view SaveKey = "RateUs.Data";
constexpr int LoveItRating = 5;
constexpr int NotMuchRating = 1;

struct RateUsSaveData {
    bool canShow = true;
    bool loveIt = false;
    // A fresh record carries the current time, so its wait is already over when Initialise
    // compares it.
    Engine::DateTime PinaltyTime = Engine::Calendar::Now();

    void Describe(Engine::RecordFields& fields) {
        fields("canShow", canShow);
        fields("loveIt", loveIt);
        fields("PinaltyTime", PinaltyTime);
    }
};

} // namespace

void RateUs::Describe(Engine::Fields& fields) {
    fields("storeAddress", storeAddress);
    fields("_penaltyTimeInMinutes", _penaltyTimeInMinutes, Engine::AtLeast(0));
}

void RateUs::Initialise() {
    LoadData();
    // After a yes the saved flag stands, and CloseQuestion saved it as false. Otherwise the time
    // alone decides, replacing the false that a no left behind.
    if (!_loveIt) _canShow = _pinaltyTime <= Engine::Calendar::Now();
    SaveController::Instance()->RegisterSaveable(*this);
}

void RateUs::CheckAndSubscribe() {
    _zone = LevelController::ZoneManager()->FindZoneByNumber(0);
    // Removing first keeps a single subscription when this is called again for the same zone.
    _zone->OnPlayerExitZone.RemoveAll(this);
    _zone->OnPlayerExitZone.Add(this, &RateUs::PlayerExitZone);
}

void RateUs::PlayerExitZone() {
    // One exit is enough, so the subscription ends before the question is shown.
    if (_zone) _zone->OnPlayerExitZone.RemoveAll(this);
    Show(nullptr);
}

bool RateUs::Show(Orvelle::SimpleCallback onDismissed) {
    _onRateUsDismissed = std::move(onDismissed);
    if (_canShow)
        UIFactory::Instance()->CreatePopup(PopupsName::RATE_US, CanvasParentName::DEFAULT, {this, &RateUs::WirePanel},
                                           true, false);
    // WirePanel sets this flag, so a new panel is reported once CreatePopup has called it. While
    // _canShow is false no popup is made.
    return _isShowedPanel;
}

void RateUs::SaveData() {
    SaveController::Instance()->Settings().Save(SaveKey, RateUsSaveData{_canShow, _loveIt, _pinaltyTime});
}

void RateUs::LoadData() {
    const auto saved = SaveController::Instance()->Settings().Load(SaveKey, RateUsSaveData());
    _canShow = saved.canShow;
    _loveIt = saved.loveIt;
    _pinaltyTime = saved.PinaltyTime;
}

void RateUs::WirePanel(IPopup& popup) {
    _rateUsPanel = dynamic_cast<RateUsPanel*>(&popup);
    // Without the expected panel type there are no buttons to wire, and the flag stays as it was.
    if (!_rateUsPanel) return;
    _isShowedPanel = true;
    const auto wire = [this](Engine::Button& button, void (RateUs::*answer)()) {
        // The answer runs first, so its state is saved and the panel told to close before the
        // caller's callback continues.
        button.OnClick.Add(this, [this, answer] {
            (this->*answer)();
            _onRateUsDismissed();
            Orvelle::AudioController::PlayClick();
        });
    };
    wire(*_rateUsPanel->notMuchButton, &RateUs::AnswerNotMuch);
    wire(*_rateUsPanel->loveItButton, &RateUs::AnswerLoveIt);
}

void RateUs::AnswerLoveIt() {
    // Set before CloseQuestion, which writes it to the save. The save in turn comes before the
    // store opens, so the answer is kept even if the player does not return.
    _loveIt = true;
    CloseQuestion();
    Engine::Application::OpenUrl(storeAddress + "/store/apps/details?id=" + Engine::Application::Identifier());
    BrevantaAnalytics::AnalyticsManager::RateUs(LoveItRating);
}

void RateUs::AnswerNotMuch() {
    // With 4320 minutes the question is due again after three days. The time is compared in
    // Initialise, so a session that runs past it does not reopen the question by itself.
    _pinaltyTime = Engine::Calendar::Now() + std::chrono::minutes(_penaltyTimeInMinutes);
    CloseQuestion();
    BrevantaAnalytics::AnalyticsManager::RateUs(NotMuchRating);
}

void RateUs::CloseQuestion() {
    _canShow = false;
    _isShowedPanel = false;
    SaveData();
    // Saving comes before this check because RateUsFromSettings can answer without a panel ever
    // having been made.
    if (!_rateUsPanel) return;
    _rateUsPanel->notMuchButton->OnClick.RemoveAll(this);
    _rateUsPanel->loveItButton->OnClick.RemoveAll(this);
    _rateUsPanel->DestroyPopup();
}

} // namespace Skyhaul
