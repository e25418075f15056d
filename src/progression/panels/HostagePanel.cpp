/*
 * Keeps what the panel shows in step with the status of one hostage zone, which holds the prices,
 * the levels and the outcome. Initialise binds that zone, registers the damage offer and wires the
 * buttons, and ShowDialog then picks the dialog by status. The RESCUE_HOSTAGE lesson runs from
 * Activate through the help button to the damage upgrade, and is learnt only at that last tap.
 */
#include "progression/panels/HostagePanel.h"

#include "engine/content/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioController.h"
#include "gameplay/character/CharacterBehaviour.h"
#include "gameplay/zones/HostageZone.h"
#include "progression/panels/UpgradeUI.h"
#include "progression/vendors/points/InteractHostage.h"
#include "shell/wallet/CurrenciesController.h"

#include <fmt/core.h>

namespace Skyhaul {

using namespace Engine;

void HostagePanel::Describe(Fields& fields) {
    VendorPanel::Describe(fields);
    fields("damageUpgradeUI", damageUpgradeUI);
    fields("helpDialog", helpDialog);
    fields("upgradeDialog", upgradeDialog);
    fields("helpPriceTMP", helpPriceTMP);
    fields("robRewardTMP", robRewardTMP);
    fields("robButton", robButton);
    fields("helpButton", helpButton);
}

void HostagePanel::Initialise(InteractBase& opener) {
    _interactHostage = Attach<InteractHostage>(opener, "InteractBase не является InteractHostage в InteractHostage.");
    if (!_interactHostage) return;
    _hostageZone = &_interactHostage->GetZoneHostage();

    // Asked again at each drawing of the row, so a level just bought brings up the next price.
    const auto standing = [camp = _hostageZone] {
        return Standing{camp->CurrentUpgradeLevel(), camp->MaxUpgradeLevel(), camp->CalculateUpgradePrice()};
    };
    AddOffer({damageUpgradeUI, "reward_hostage_damage", standing,
              [camp = _hostageZone](bool free) { return camp->BuyDamageUpgrade(free); }});
    helpPriceTMP->SetText(fmt::format("-{0}", _hostageZone->HelpKeysPrice()));
    robRewardTMP->SetText(fmt::format("+{0}", _hostageZone->RobReward()));
    // Has to follow AddOffer: for a hostage already rescued it fills the rows at once, and an
    // offer added later would be left out.
    ShowDialog();

    CharacterBehaviour::OnPlayerDeath.Add(this, &HostagePanel::DestroyPopup);
    helpButton->OnClick.Add(this, &HostagePanel::Help);
    robButton->OnClick.Add(this, &HostagePanel::Rob);
    // Governed so that a lesson leading to one of the two choices bars the other; AddOffer has
    // done the same for the buy button.
    Govern(*helpButton);
    Govern(*robButton);
}

void HostagePanel::Activate() {
    if (IsLearnt(TrainingType::RESCUE_HOSTAGE)) return;
    // A player who freed the hostage on an earlier visit but never took the upgrade picks the
    // lesson up at its second half.
    if (IsRescued()) return TeachUpgrade();
    // A player who is short of a price is given the whole of it.
    const int keys = _hostageZone->HelpKeysPrice();
    if (!CanPayInLesson(TrainingType::RESCUE_HOSTAGE, CurrencyType::Key, keys, keys)) return LeadOut();
    LeadTo(*helpButton, {this, &HostagePanel::TeachUpgrade});
}

void HostagePanel::TeachUpgrade() {
    const int coins = _hostageZone->CalculateUpgradePrice();
    // A second top-up, in coins this time. If the price still can't be met, the step stays
    // unlearnt and Activate tries again at the next opening.
    if (!CanPayInLesson(TrainingType::RESCUE_HOSTAGE, CurrencyType::Coin, coins, coins)) return LeadOut();
    LeadTo(damageUpgradeUI->BuyButton(), [this] { FinishLesson(TrainingType::RESCUE_HOSTAGE); });
}

bool HostagePanel::IsRescued() const {
    return _hostageZone->Status() == HostageZone::HostageStatus::Rescued;
}

void HostagePanel::ShowDialog() {
    helpDialog->SetActive(!IsRescued());
    upgradeDialog->SetActive(IsRescued());
    // The upgrade row is filled only once it can be seen, which also covers the moment when Help
    // succeeds.
    if (IsRescued()) FillRows();
}

void HostagePanel::Help() {
    // A refused purchase leaves the help dialog as it was; the click sounds either way.
    if (_hostageZone->BuyHelpHostage()) ShowDialog();
    Orvelle::AudioController::PlayClick();
}

void HostagePanel::Rob() {
    _hostageZone->SetStatus(HostageZone::HostageStatus::Robbed, true);
    CurrenciesController::Instance()->Add(CurrencyType::Coin, _hostageZone->RobReward());
    // Only the static click sound comes after this, so nothing touches the panel once it has asked
    // to be destroyed.
    DestroyPopup();
    Orvelle::AudioController::PlayClick();
}

} // namespace Skyhaul
