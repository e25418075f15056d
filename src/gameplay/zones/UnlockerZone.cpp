/*
 * Keeps a zone's gate closed until its condition is met, then slides the bridge out and records
 * the result. Initialise loads the saved state and picks one of three ways to open: the boss's
 * death for an exit gate, the hero's level in the second version, or keys paid in the trigger
 * otherwise. All three end in CompleteUnlocking, while a gate that already qualifies at load skips
 * the slide through ActivateObjectImmediately. The flag isUnlocking is shared by these paths and,
 * once set, stops further payments and level-ups from acting.
 */
#include "gameplay/zones/UnlockerZone.h"

#include "engine/content/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Time.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioController.h"
#include "framework/tween/TransformTweens.h"
#include "gameplay/character/CharacterBehaviour.h"
#include "gameplay/character/ExperienceSystem.h"
#include "gameplay/zones/LevelUpGateSequence.h"
#include "gameplay/zones/RedMessage.h"
#include "gameplay/zones/Zone.h"
#include "monetisation/services/AnalyticsManager.h"
#include "progression/tutorial/Training.h"
#include "shell/levels/LevelController.h"
#include "shell/levels/NavMeshController.h"
#include "shell/save/SaveController.h"
#include "shell/startup/GameController.h"
#include "shell/wallet/CurrenciesController.h"

#include <algorithm>

namespace Skyhaul {
namespace {

namespace Audio = Orvelle::AudioController;

constexpr float PulseScale = 1.1f;
constexpr float PulseDuration = 0.2f;

int HeroLevel() {
    return CharacterBehaviour::Instance()->Experience().CurrentLevel();
}

bool GatesTakeKeys() {
    return Training::Instance()->IsTrainingComplete(TrainingType::PETSHOP_PURCHASE);
}

} // namespace

void UnlockerZone::UnlockerZoneSaveData::Describe(Engine::RecordFields& fields) {
    fields("currentKeysPaid", currentKeysPaid);
    fields("unlockEventSent", unlockEventSent);
}

void UnlockerZone::Describe(Engine::Fields& fields) {
    fields("totalKeysRequired", totalKeysRequired, Engine::AtLeast(0));
    fields("keyPaymentInterval", keyPaymentInterval, Engine::AtLeast(0));
    fields("keyDisplayText", keyDisplayText);
    fields("secondObject", secondObject);
    fields("version1Object", version1Object);
    fields("version2Object", version2Object);
    fields("boxCollider", boxCollider);
    fields("movingTransform", movingTransform);
    fields("secondMovingTransform", secondMovingTransform);
    fields("targetZPosition", targetZPosition);
    fields("animationDuration", animationDuration, Engine::AtLeast(0));
    fields("levelRequired", levelRequired, Engine::AtLeast(0));
    fields("levelRequiredTMP", levelRequiredTMP);
    fields("isExitZone", isExitZone);
    fields("animationPayKeys", animationPayKeys);
    fields("openingParticle", openingParticle);
    fields("landingParticle", landingParticle);
    // A price of zero would leave no keys missing, and an unpaid key gate would open at load.
    fields.Check(totalKeysRequired >= 1, "a price of at least one key");
}

// The order matters: SaveKey needs the zone, and LoadData clamps to the price, so both must be
// final before the load. The level is raised in place, so a second call on the same gate would
// raise it again.
void UnlockerZone::Initialise(Zone& itsZone, int numberOfZones) {
    zone = &itsZone;
    if (isExitZone) totalKeysRequired = 1; // Its one key stands for the boss's death.
    LoadData();

    // The requirement rises with the enemies' levels and stops where they stop, past which kills give next to nothing.
    const int band = zone->Level() / numberOfZones;
    // With 5 zones and an authored level of 3, a zone of level 7 is in band 1 and asks for 3 + 5 *
    // 1 - 1 = 7; level 10 is in band 2 and asks for 12. Band 0 keeps the authored level.
    if (GameController::SecondVersion() && band > 0) {
        levelRequired = Engine::TruncateToInt(levelRequired + static_cast<double>(numberOfZones) * band - 1.0);
    }
    levelRequiredTMP->SetText(fmt::format("LEVEL {}", levelRequired));

    if (isExitZone) {
        SetUpExitGate();
    } else if (GameController::SecondVersion() ? HeroLevel() >= levelRequired : KeysMissing() == 0) {
        ActivateObjectImmediately();
        SendUnlockEventOnce();
    } else if (GameController::SecondVersion()) {
        SetUpLevelGate();
    } else {
        SetUpKeyGate();
    }
    SaveController::Instance()->RegisterSaveable(*this);
}

void UnlockerZone::OnDestroy() {
    // The pulse of the last payment may still be running.
    Orvelle::KillActive(keyPaymentTween);
}

// A saved exit gate that was opened has its one key paid, so the boss is reported dead again here.
// Otherwise the gate waits for the event, with no look shown.
void UnlockerZone::SetUpExitGate() {
    if (KeysMissing() == 0) {
        LevelController::BossDefeated();
        return ActivateObjectImmediately();
    }
    ShowClosed(nullptr);
    LevelController::OnBossDiedEvent.Add(this, &UnlockerZone::OnBossDied);
}

void UnlockerZone::SetUpLevelGate() {
    ShowClosed(version2Object);
    // A gate at the staged level does not listen for the event, so OnPlayerLevelUp has to be
    // called on it directly.
    if (levelRequired == LevelUpGateSequence::StagedLevel) return;
    LevelController::OnPlayerLevelUpEvent.Add(this, &UnlockerZone::OnPlayerLevelUp);
}

void UnlockerZone::SetUpKeyGate() {
    ShowClosed(version1Object);
    ShowKeysPaid();
}

void UnlockerZone::ShowLook(const Engine::SceneObject* look) {
    for (Engine::SceneObject* each : {version1Object, version2Object, secondObject}) each->SetActive(each == look);
    // The payment trigger is on just while the gate asks for keys, so level gates, exit gates and
    // open gates take no payment.
    boxCollider->SetEnabled(look == version1Object);
}

void UnlockerZone::ShowClosed(const Engine::SceneObject* look) {
    ShowLook(look);
    for (Engine::Transform* piece : {movingTransform, secondMovingTransform}) piece->Object().SetActive(false);
}

// Pass 0 to show the bridge drawn in, ready to slide, or targetZPosition to show it fully
// extended.
void UnlockerZone::ShowOpen(float bridgeZ) {
    isUnlocking = true;
    ShowLook(secondObject);
    for (Engine::Transform* piece : {movingTransform, secondMovingTransform}) {
        piece->SetLocalPosition(Engine::Forward * bridgeZ);
        piece->Object().SetActive(true);
    }
}

void UnlockerZone::ShowKeysPaid() {
    keyDisplayText->SetText(fmt::format("{}/{}", currentKeysPaid, totalKeysRequired));
}

void UnlockerZone::OnTriggerEnter(Engine::Collider& /*other*/) {
    if (!GatesTakeKeys()) {
        ShowFloatingTextRedMessage("Not available yet");
    } else if (!zone->IsZoneSecured()) {
        ShowFloatingTextRedMessage("消灭所有敌人以确保该区域的安全！");
    }
}

// Pays one key per interval while something stays inside. With steps of 0.02 s and an interval of
// 0.075 s, the fourth step reaches 0.08 s and pays; the surplus is dropped.
void UnlockerZone::OnTriggerStay(Engine::Collider& /*other*/) {
    if (!GatesTakeKeys() || !zone->IsZoneSecured() || isUnlocking) return;
    paymentTimer += Engine::Time::Delta();
    if (paymentTimer < keyPaymentInterval) return;
    paymentTimer = 0.0f;
    // This is checked before paying, so the gate opens one interval after the last key: a price of
    // 5 takes six intervals, and the last pulse has time to show.
    if (KeysMissing() == 0) return CompleteUnlocking();
    PayKey();
}

void UnlockerZone::OnTriggerExit(Engine::Collider& /*other*/) {
    // A part-filled wait does not carry over to the next visit.
    paymentTimer = 0.0f;
}

void UnlockerZone::PayKey() {
    CurrenciesController& wallet = *CurrenciesController::Instance();
    if (!wallet.HasAmount(CurrencyType::Key, 1)) {
        // Until this training step is complete, an empty wallet is given the one key that is taken
        // just below, so the player cannot get stuck at the gate.
        if (Training::Instance()->IsTrainingComplete(TrainingType::KILL_ENEMIES_AND_BRIDGE)) {
            return Engine::Log::Info("There is no key to pay the gate with.");
        }
        wallet.Add(CurrencyType::Key, 1);
        Engine::Log::Info("The tutorial gave a key for the gate.");
    }
    wallet.Subtract(CurrencyType::Key, 1);
    ++currentKeysPaid;
    ShowKeysPaid();

    // The pulse lasts 0.2 s and keys can follow every 0.075 s, so the old one is stopped and the
    // scale put back; otherwise each pulse would start from a part-grown size.
    Orvelle::KillActive(keyPaymentTween);
    version1Object->GetTransform().SetLocalScale(Engine::One);
    keyPaymentTween =
        Orvelle::DOScale(version1Object->GetTransform(), PulseScale, PulseDuration)->SetCurveEasing(animationPayKeys);
    Audio::PlaySoundRandomPitch(Audio::Sounds().paymentByKeys, Audio::itemsVolume, false);
    Engine::Log::Info("Key {} of {} was paid.", currentKeysPaid, totalKeysRequired);
}

void UnlockerZone::OnPlayerLevelUp() {
    if (isUnlocking || HeroLevel() < levelRequired) return;
    // Unsubscribing comes first, so that a later level-up does not reach a gate that is already
    // opening.
    LevelController::OnPlayerLevelUpEvent.RemoveAll(this);
    CompleteUnlocking();
}

void UnlockerZone::OnBossDied() {
    LevelController::OnBossDiedEvent.RemoveAll(this);
    CompleteUnlocking();
}

void UnlockerZone::CompleteUnlocking() {
    ShowOpen(0.0f);
    const auto slideOut = [this](const Engine::Transform& piece) {
        return Orvelle::DOLocalMoveZ(piece, targetZPosition, animationDuration)
            ->SetEasing(Orvelle::Ease::Type::QuadOutIn);
    };
    slideOut(*secondMovingTransform);
    // Both pieces slide for the same time, so one callback is enough for the pair.
    slideOut(*movingTransform)->OnComplete({this, &UnlockerZone::OnBridgesExtended});
    openingParticle->Play();

    // Level and exit gates are marked as fully paid too. For an exit gate this is what the next
    // load reads to find it open. The save comes last so that it also holds the sent flag.
    currentKeysPaid = totalKeysRequired;
    SendUnlockEventOnce();
    SaveData();
}

void UnlockerZone::OnBridgesExtended() {
    Engine::Log::Info("The bridges of {} are extended.", zone->ZoneName());
    landingParticle->Play();
    // The rebuild waits for the end of the slide, when the pieces are in their final place.
    NavMeshController::RecalculateNavMesh();
}

void UnlockerZone::ActivateObjectImmediately() {
    ShowOpen(targetZPosition);
    // Opening the gate of a level 3 zone records enemy level 4, that of the next zone.
    LevelController::SetCurrentAchievedEnemyLevel(zone->Level() + 1);
}

void UnlockerZone::SendUnlockEventOnce() {
    // The exchange sets the flag and returns its old value, so a repeated call sends nothing until
    // ClearSave lowers it.
    if (!std::exchange(unlockEventSent, true)) CustomEventUnlockComplete(*zone, levelRequired);
}

void UnlockerZone::CustomEventUnlockComplete(const Zone& zone, int levelRequired) {
    BrevantaAnalytics::AnalyticsManager::CustomEvent("zone_unlocked",
                                                     {{"level_name", LevelController::CurrentWorldString()},
                                                      {"zone_name", zone.ZoneName() + (zone.BossZone() ? ".Exit" : "")},
                                                      {"level_required", std::to_string(levelRequired)}});
}

void UnlockerZone::SaveData() {
    SaveController::Instance()->Settings().Save(SaveKey(), UnlockerZoneSaveData{currentKeysPaid, unlockEventSent});
}

void UnlockerZone::LoadData() {
    const auto saved = SaveController::Instance()->Settings().Load(SaveKey(), UnlockerZoneSaveData{});
    // If 8 keys were saved and the price is now 5, this gives 5, so KeysMissing never goes below
    // zero.
    currentKeysPaid = std::clamp(saved.currentKeysPaid, 0, totalKeysRequired);
    unlockEventSent = saved.unlockEventSent;
}

// Resets the counters and the stored record but leaves the gate's look and isUnlocking as they
// are.
void UnlockerZone::ClearSave() {
    currentKeysPaid = 0;
    unlockEventSent = false;
    SaveData();
}

std::string UnlockerZone::SaveKey() const {
    return "UnlockerZone." + zone->ZoneName();
}

} // namespace Skyhaul
