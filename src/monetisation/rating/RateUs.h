#pragma once

#include "engine/platform/Calendar.h"
#include "engine/scene/Component.h"
#include "framework/utilities/Callbacks.h"
#include "shell/save/ISaveable.h"

namespace Skyhaul {

class IPopup;
class RateUsPanel;
class Zone;

/// Asks for a store rating when the hero first leaves zone 0 behind. A no holds the question back for days, a yes for
/// good.
class RateUs final : public Engine::Component, public ISaveable {
public:
    void Initialise();
    void CheckAndSubscribe();
    void PlayerExitZone();
    /// Says whether the question is on screen. `onDismissed` follows either answer.
    bool Show(Orvelle::SimpleCallback onDismissed);
    void RateUsFromSettings() { AnswerLoveIt(); }

    bool IsLoveIt() const { return _loveIt; }

    void SaveData() override;
    void LoadData() override;

private:
    void Describe(Engine::Fields& fields) override;
    void WirePanel(IPopup& popup);
    void AnswerLoveIt();
    void AnswerNotMuch();
    void CloseQuestion();

    std::string storeAddress;
    int _penaltyTimeInMinutes = 4320;

    bool _canShow = true;
    bool _loveIt = false;
    Engine::DateTime _pinaltyTime; ///< When the question may be asked again.
    bool _isShowedPanel = false;
    Orvelle::SimpleCallback _onRateUsDismissed;
    Engine::Ref<RateUsPanel> _rateUsPanel;
    Engine::Ref<Zone> _zone;
};

} // namespace Skyhaul
