#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "gameplay/drops/DropClaim.h"

#include <optional>
#include <string>

namespace Engine {
class BoxCollider;
class Text;
} // namespace Engine

namespace Skyhaul {

class BaseEnemyBehaviour;
class HostageZone;
class MoneyPack;
class UnlockerZone;
class ZoneMoneyPackGroup;
class ZoneSubGroup;

/// One island: contested until all its sub-groups are cleared, then secured until its countdown brings them back.
class Zone final : public Engine::Component {
public:
    // Raised after the enemies were woken or put to sleep.
    Engine::Event<> OnPlayerEnterZone;
    Engine::Event<> OnPlayerExitZone;

    void SetLevel(int value) { level = value; }
    void Initialise(int numberOfZones);
    void ProcessTimerTick();
    void ClearSave();

    void SetLastClearedSubGroup(ZoneSubGroup& subGroup);
    void OnSubGroupRewardsUnlocked();
    void RemoveSpecificAmountOfMoneyPacks(int amountToCollect); ///< Whole packs, enough for that many wads.

    std::vector<BaseEnemyBehaviour*> GetAllAliveEnemies() const;
    std::vector<MoneyPack*> GetAllUnlockMoneyPacks() const;
    int CalculateTotalMoneyInZone() const;
    std::optional<Engine::Vec3> GetLastDeadEnemyPosition() const;
    bool AreAllEnemiesDead() const;
    bool AreAllRewardsUnlocked() const;
    bool IsPlayerInZone() const { return _isPlayerInZone; }

    const std::string& ZoneName() const { return zoneName; }
    int Level() const { return level; }
    bool BossZone() const { return bossZone; }
    bool IsZoneSecured() const { return _isZoneSecured; }
    Engine::BoxCollider& ZoneCollider() const { return *zoneCollider; }
    Engine::Transform& Middle() const { return *middle; } ///< On open ground.
    UnlockerZone& Unlocker() const { return *unlockerZone; }
    HostageZone* Hostage() const { return hostageZone; }

private:
    static constexpr float MAX_COUNTDOWN_DURATION = 120.0f;

    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void OnTriggerEnter(Engine::Collider& /*other*/) override { SetPlayerInZone(true); }
    void OnTriggerExit(Engine::Collider& /*other*/) override { SetPlayerInZone(false); }

    void SetPlayerInZone(bool inside);
    std::vector<ZoneMoneyPackGroup*> MoneyPackGroups() const;
    void LetHostageGather();
    void DropRewards();
    void TakeRewardsBack() const;
    void StartCountdown();
    void CountDown();
    void ShowCountdown(bool shown);
    void ResetZone();

    std::string zoneName = "Zone"; ///< Unique in its world: it keys the saves of the gate and the camp.
    int level = 0;
    Engine::Ref<Engine::BoxCollider> zoneCollider;
    Engine::Ref<Engine::Transform> middle;
    Engine::Ref<Engine::Text> countdownText; ///< Optional.
    Engine::Ref<UnlockerZone> unlockerZone;
    Engine::Ref<HostageZone> hostageZone;   ///< Optional.
    bool bossZone = false;                  ///< Stays secured for good.
    float initialCountdownDuration = 35.0f; ///< Seconds.
    float countdownIncrement = 0.0f;        ///< Seconds more for each later countdown.
    std::vector<Engine::Ref<ZoneSubGroup>> subGroups;

    Engine::Ref<ZoneSubGroup> lastClearedSubGroup;
    int _resetCount = 0;
    bool _isCountdownActive = false;
    float _countdownDuration = 0.0f;
    float _currentCountdownTime = 0.0f;
    DropClaim medpackItem;
    DropClaim currencyItem;
    bool _isPlayerInZone = false;
    bool _isZoneSecured = false;
};

} // namespace Skyhaul
