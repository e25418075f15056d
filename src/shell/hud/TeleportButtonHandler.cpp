#include "shell/hud/TeleportButtonHandler.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "framework/audio/AudioController.h"
#include "gameplay/character/CharacterBehaviour.h"
#include "monetisation/ads/AdHandler.h"

namespace Skyhaul {

void TeleportButtonHandler::Describe(Engine::Fields& fields) {
    fields("teleportButton", teleportButton);
    fields("adImage", adImage);
}

void TeleportButtonHandler::Initialise() {
    teleportButton->OnClick.Add(this, &TeleportButtonHandler::OnClick);
    adImage->SetActive(false);
}

void TeleportButtonHandler::OnClick() {
    // A dead hero, or one whom the exit, a gate's show or a panel holds, is not the player's to send home: the tap
    // costs nothing then, neither the free teleport nor an advert nor a ticket.
    if (!CharacterBehaviour::Instance()->IsActive()) return;
    if (hasTeleported) {
        AdHandler::Instance()->RewardedAdViewer().ShowRewardedAd({this, &TeleportButtonHandler::OnAdvertEnded},
                                                                 "reward_teleport_home");
    } else {
        CharacterBehaviour::Instance()->TeleportToHome();
        hasTeleported = true;
        adImage->SetActive(true);
    }
    Orvelle::AudioController::PlayClick();
}

void TeleportButtonHandler::OnAdvertEnded(bool success) {
    if (!success) return Engine::Log::Info("The player closed the advert, or an error occurred.");
    CharacterBehaviour::Instance()->TeleportToHome();
    Engine::Log::Info("The player watched the advert.");
}

} // namespace Skyhaul
