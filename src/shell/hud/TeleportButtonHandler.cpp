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
