/*
 * Offers a drop's reward for watching an advert: finishing the interaction shows the advert, and
 * its callback either grants the reward and takes the drop back or leaves it lying. RewardedDrop
 * holds that course, while the subclasses supply the placement name and the grant. Currency packs
 * draw an amount at each throw; the other kinds ignore it.
 */
#include "gameplay/drops/RewardedDrops.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "gameplay/character/CharacterBehaviour.h"
#include "gameplay/character/CharacterInteraction.h"
#include "gameplay/drops/DropClaim.h"
#include "monetisation/ads/AdHandler.h"
#include "monetisation/ads/RewardedAdViewer.h"
#include "monetisation/boosts/TemporaryItemHandlers.h"
#include "monetisation/boosts/TemporaryItemManager.h"
#include "shell/wallet/CurrenciesController.h"

namespace Skyhaul {

void RewardedDrop::OnInteractionComplete() {
    CharacterInteraction& interaction = CharacterBehaviour::Instance()->Interaction();
    // The hero's slider runs on when a drop is taken from under him.
    if (isPicked) return interaction.EnableHealtBarAfterInteraction();

    // This object may be dropped anew before the advert ends: what was offered is noted now.
    const auto onAdvertClosed = [this, &interaction, offer = DropClaim(Object()), amount = reward](bool watched) {
        if (watched) {
            // Granted even if the drop is gone by now, with the amount noted at the offer: if 20
            // was shown and the object has since been thrown again with 35, the hero gets 20.
            Grant(amount);
            // Does nothing if that drop was picked or the object has begun a new life.
            offer.TakeBack();
            Engine::Log::Info("Пользователь успешно посмотрел рекламу!");
        } else {
            Engine::Log::Info("Пользователь закрыл рекламу или произошла ошибка");
        }
        interaction.EnableHealtBarAfterInteraction();
    };
    AdHandler::Instance()->RewardedAdViewer().ShowRewardedAd({this, onAdvertClosed}, Placement());
}

void RewardedCurrencyDrop::Describe(Engine::Fields& fields) {
    // Without this call the trigger, animator and auto-pickup fields of the base would not be
    // bound.
    RewardedDrop::Describe(fields);
    fields("rewardCount", rewardCount, Engine::AtLeast(0));
    fields("countTMP", countTMP);
}

void RewardedCurrencyDrop::Throw(const Engine::Vec3& position, const Engine::Curve& movemenHorizontalCurve,
                                 const Engine::Curve& movementVerticalCurve, float time) {
    RewardedDrop::Throw(position, movemenHorizontalCurve, movementVerticalCurve, time);
    reward = rewardCount.Random();
    countTMP->SetText(fmt::format("+{}", reward));
}

void ItemDropBehaviourRVCoins::Grant(int amount) const {
    CurrenciesController::Instance()->Add(CurrencyType::Coin, amount);
}

void ItemDropBehaviourRVKeys::Grant(int amount) const {
    CurrenciesController::Instance()->Add(CurrencyType::Key, amount);
}

void ItemDropBehaviourRVMedkit::Grant(int /*amount*/) const {
    CharacterBehaviour::Instance()->RestoreHealth(true);
}

void ItemDropBehaviourRVDrone::Grant(int /*amount*/) const {
    TemporaryItemManager::Instance()->PetHandler().GiveReward();
}

void ItemDropBehaviourRVWeapon::Grant(int /*amount*/) const {
    TemporaryItemManager::Instance()->WeaponHandler().GiveReward();
}

} // namespace Skyhaul
