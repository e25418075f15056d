#pragma once

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"
#include "framework/tween/TweenCase.h"
#include "shell/save/ISaveable.h"

#include <string>

namespace Engine {
class BoxCollider;
class ParticleSystem;
class RecordFields;
class Text;
} // namespace Engine

namespace Skyhaul {

class Zone;

/// The gate at the end of a zone. Keys, the hero's level or the boss's death open it, and its bridge slides out.
class UnlockerZone final : public Engine::Component, public ISaveable {
public:
    struct UnlockerZoneSaveData {
        void Describe(Engine::RecordFields& fields);

        int currentKeysPaid = 0;
        bool unlockEventSent = false;
    };

    static void CustomEventUnlockComplete(const Zone& zone, int levelRequired);

    void Initialise(Zone& itsZone, int numberOfZones);
    void OnPlayerLevelUp();

    void SaveData() override;
    void LoadData() override;
    void ClearSave();

    bool IsUnlocking() const { return isUnlocking; } ///< Opening or open.
    int LevelRequired() const { return levelRequired; }
    int KeysMissing() const { return totalKeysRequired - currentKeysPaid; }
    Engine::BoxCollider& PaymentTrigger() const { return *boxCollider; }

private:
    void Describe(Engine::Fields& fields) override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerStay(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
    void OnDestroy() override;

    void SetUpExitGate();
    void SetUpLevelGate();
    void SetUpKeyGate();
    void ShowLook(const Engine::SceneObject* look); ///< That one alone; null for none.
    void ShowClosed(const Engine::SceneObject* look);
    void ShowOpen(float bridgeZ);
    void ShowKeysPaid();
    void PayKey();
    void OnBossDied();
    void CompleteUnlocking();
    void OnBridgesExtended();
    void ActivateObjectImmediately();
    void SendUnlockEventOnce();
    std::string SaveKey() const;

    int totalKeysRequired = 5;
    float keyPaymentInterval = 0.075f; ///< Seconds.
    Engine::Ref<Engine::Text> keyDisplayText;
    Engine::Ref<Engine::SceneObject> secondObject;   ///< The open look.
    Engine::Ref<Engine::SceneObject> version1Object; ///< The look that asks for keys.
    Engine::Ref<Engine::SceneObject> version2Object; ///< The look that asks for a level.
    Engine::Ref<Engine::BoxCollider> boxCollider;
    Engine::Ref<Engine::Transform> movingTransform; ///< The two pieces of the bridge.
    Engine::Ref<Engine::Transform> secondMovingTransform;
    float targetZPosition = 5.0f;   ///< The pieces' local z when extended.
    float animationDuration = 1.5f; ///< Seconds of the slide.
    int levelRequired = 2;          ///< As authored it holds for the first world; later ones add to it.
    Engine::Ref<Engine::Text> levelRequiredTMP;
    bool isExitZone = false;
    Engine::Curve animationPayKeys;                      ///< Eases the pulse of each payment.
    Engine::Ref<Engine::ParticleSystem> openingParticle; ///< As the barrier goes.
    Engine::Ref<Engine::ParticleSystem> landingParticle; ///< As the bridge meets the far shore.

    int currentKeysPaid = 0;
    bool isUnlocking = false;
    float paymentTimer = 0.0f;
    Engine::Ref<Zone> zone;
    Orvelle::TweenHandle keyPaymentTween;
    bool unlockEventSent = false;
};

} // namespace Skyhaul
