#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "gameplay/character/SlotData.h"
#include "shell/save/ISaveable.h"

#include <string>
#include <vector>

namespace Engine {
class ParticleSystem;
class RecordFields;
} // namespace Engine

namespace Skyhaul {

class Hostage;
class MoneyInventory;
class Mover;
class Zone;

/// A camp with a caged hostage. Freed, he fights, and gathers what his zone yields while the hero is away.
class HostageZone final : public Engine::Component, public ISaveable {
public:
    enum class HostageStatus { Captive, Rescued, Robbed };

    struct HostageZoneSaveData {
        void Describe(Engine::RecordFields& fields);

        int currentUpgradeLevel = 0;
        HostageStatus status = HostageStatus::Captive;
    };

    // For the zone.
    void Initialise(Zone& itsZone);
    void CustomUpdate();
    void NotifyAllEnemiesDefeated();
    void NotifyZoneReset();
    int AmountToCollect(int amount) const; ///< How many of that many wads there is room for.
    void CollectMoneyFromZone(int amount);
    void StartCollectKeys();

    // For the hero.
    void ReleaseItemsToPlayer(MoneyInventory& inventory, Engine::Transform& targetPoint);
    static void ShowFloatingTextRedMessage(std::string_view text);

    // For the panel.
    bool BuyHelpHostage();
    bool BuyDamageUpgrade(bool free);
    void SetStatus(HostageStatus newStatus, bool needSave);
    int CalculateUpgradePrice() const;

    void SaveData() override;
    void LoadData() override;
    /// At the exit: the record back to its defaults, and the keys held credited.
    void ClearSave();

    HostageStatus Status() const { return status; }
    int CurrentUpgradeLevel() const { return currentUpgradeLevel; }
    int MaxUpgradeLevel() const { return maxUpgradeLevel; }
    int HelpKeysPrice() const { return helpKeysPrice; }
    int RobReward() const { return robReward; }
    int StoredMoneyAmount() const { return storedMoneyAmount; }
    int StoredKeyAmount() const { return storedKeyAmount; }
    bool IsZoneSecured() const;

private:
    using Movers = std::vector<Engine::Ref<Mover>>;

    void Describe(Engine::Fields& fields) override;

    void LayOutStores();
    void UpdateHostageState();
    void SetUpgradeLevel(int level);
    int CalculateDamage() const;
    Engine::Routine CollectKeys();
    void StoreKey();
    Movers TakeOut(int wads); ///< That many wads, from the top, and all the keys.
    std::string SaveKey() const;

    Engine::Ref<Engine::Transform> moneyPoint;
    int maxMoneyCapacity = 96; ///< Wads.
    int storedMoneyAmount = 0;
    std::vector<SlotData> slotDataList;
    Movers wadOfMoneyMovers;
    int currentSlotId = 0;

    Engine::LayerMask pickableLayerMask = Engine::LayerMask::Of(13); ///< Where drops lie.
    Engine::Ref<Engine::Transform> keyPoint;
    int maxKeyCapacity = 40;
    int storedKeyAmount = 0;
    Movers keysMovers;
    std::vector<Engine::Vec3> keySlotPositions;

    int baseDamage = 10;
    int currentUpgradeLevel = 0;
    int maxUpgradeLevel = 5;
    int baseUpgradePrice = 50; ///< Coins.
    float priceGrowthFactor = 1.68f;
    int helpKeysPrice = 2;
    int robReward = 25; ///< Coins.
    HostageStatus status = HostageStatus::Captive;

    Engine::Ref<Hostage> hostage;
    Engine::Ref<Engine::SceneObject> hiddenObject; ///< The cage; optional.
    Engine::Ref<Engine::SceneObject> markedZoneObject;
    Engine::Ref<Engine::SceneObject> hostageTextMesh; ///< The call for help.
    Engine::Ref<Engine::ParticleSystem> rescueParticle;
    Engine::Ref<Zone> zone;
};

} // namespace Skyhaul
