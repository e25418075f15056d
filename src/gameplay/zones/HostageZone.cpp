/*
 * Runs a camp whose hostage is captive, rescued or robbed, and keeps the wads and keys gathered
 * there until the player takes them. Initialise loads the saved level and status first, since the
 * hostage's damage and state follow from them, then lays out the slots in which stored items are
 * shown. Wads come in through AmountToCollect and CollectMoneyFromZone, keys through the
 * CollectKeys routine, and both leave through TakeOut, either flying to the player or put away by
 * ClearSave. Only the level and status are saved, not what is stored.
 */
#include "gameplay/zones/HostageZone.h"

#include "engine/content/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/effects/ParticleSystem.h"
#include "framework/utilities/UtilityExtensions.h"
#include "gameplay/character/MoneyInventory.h"
#include "gameplay/drops/IDropableItem.h"
#include "gameplay/zones/Hostage.h"
#include "gameplay/zones/HostageWeapon.h"
#include "gameplay/zones/KeyMover.h"
#include "gameplay/zones/MoneyPack.h"
#include "gameplay/zones/MoneySlotPositionGenerator.h"
#include "gameplay/zones/MoverUtility.h"
#include "gameplay/zones/RedMessage.h"
#include "gameplay/zones/WadOfMoneyMover.h"
#include "gameplay/zones/Zone.h"
#include "shell/levels/DifficultyController.h"
#include "shell/save/SaveController.h"
#include "shell/wallet/CurrenciesController.h"

#include <algorithm>

namespace Skyhaul {
namespace {

namespace Log = Engine::Log;

constexpr int KeysPerRow = 20;
constexpr float KeySpacing = 0.2f;      ///< Metres.
constexpr float KeyRowSpacing = 0.75f;  ///< Metres.
constexpr float KeySearchDelay = 0.55f; ///< Seconds.
constexpr float HandOverDelay = 0.011f; ///< Seconds between two things setting off.
// Size of the fixed buffer for one search; it holds whatever lies on the pickable layers, not keys
// alone.
constexpr std::size_t MostDropsSearched = 128;

bool Pay(CurrencyType currency, int price) {
    CurrenciesController& wallet = *CurrenciesController::Instance();
    // Subtract is reached only when the wallet holds enough, and a refusal by either call fails
    // the payment.
    return wallet.HasAmount(currency, price) && wallet.Subtract(currency, price);
}

} // namespace

void HostageZone::HostageZoneSaveData::Describe(Engine::RecordFields& fields) {
    fields("currentUpgradeLevel", currentUpgradeLevel);
    fields("status", status);
}

void HostageZone::Describe(Engine::Fields& fields) {
    fields("moneyPoint", moneyPoint);
    fields("maxMoneyCapacity", maxMoneyCapacity, Engine::AtLeast(0));
    fields("pickableLayerMask", pickableLayerMask);
    fields("keyPoint", keyPoint);
    fields("maxKeyCapacity", maxKeyCapacity, Engine::AtLeast(0));
    fields("baseDamage", baseDamage, Engine::AtLeast(0));
    fields("maxUpgradeLevel", maxUpgradeLevel, Engine::AtLeast(0));
    fields("baseUpgradePrice", baseUpgradePrice, Engine::AtLeast(0));
    fields("priceGrowthFactor", priceGrowthFactor, Engine::AtLeast(0));
    fields("helpKeysPrice", helpKeysPrice, Engine::AtLeast(0));
    fields("robReward", robReward, Engine::AtLeast(0));
    fields("hostage", hostage);
    fields("hiddenObject", hiddenObject);
    fields("markedZoneObject", markedZoneObject);
    fields("hostageTextMesh", hostageTextMesh);
    fields("rescueParticle", rescueParticle);
}

void HostageZone::Initialise(Zone& itsZone) {
    // Must come before LoadData, whose save key holds the zone's name, and before CalculateDamage,
    // which asks for its level.
    zone = &itsZone;
    LoadData();
    hostage->Initialise(itsZone);
    hostage->Weapon().SetDamage(CalculateDamage());
    UpdateHostageState();
    LayOutStores();
    SaveController::Instance()->RegisterSaveable(*this);
}

void HostageZone::LayOutStores() {
    using Generator = MoneySlotPositionGenerator;
    // At the default capacity of 96, with 24 wads to a tower, this gives four towers of four
    // layers, each layer two rows of three. The places are worked out once, so moving moneyPoint
    // later does not move them.
    slotDataList = Generator::GenerateSlotPositions(maxMoneyCapacity, 6, 3, 2, Generator::blockSize, 0.0f, 0.0f, 0.0f,
                                                    moneyPoint->Position(), MoneyPack::WadsPerPack);
    for (int key = 0; key < maxKeyCapacity; ++key) {
        // Both divisions are on whole numbers: key 27 is column 7 of the second row, so it lies
        // 1.4 m along x and 0.75 m back along z.
        const Engine::Vec3 place(key % KeysPerRow, 0, -(key / KeysPerRow));
        keySlotPositions.push_back(keyPoint->Position() + place * Engine::Vec3(KeySpacing, 0.0f, KeyRowSpacing));
    }
}

void HostageZone::UpdateHostageState() {
    switch (status) {
    case HostageStatus::Captive: hostage->SetCaptiveState(); break;
    case HostageStatus::Robbed: hostage->SetRobbedState(); break;
    case HostageStatus::Rescued:
        hostage->SetRescuedState();
        hostage->EnableEnemySearch();
        break;
    }
    // Captive shows all three objects, Rescued leaves only the marker, and Robbed leaves only the
    // hidden object.
    if (hiddenObject) hiddenObject->SetActive(status != HostageStatus::Rescued);
    markedZoneObject->SetActive(status != HostageStatus::Robbed);
    hostageTextMesh->SetActive(status == HostageStatus::Captive);
}

void HostageZone::SetStatus(HostageStatus newStatus, bool needSave) {
    status = newStatus;
    if (needSave) SaveData();
    UpdateHostageState();
}

void HostageZone::CustomUpdate() {
    hostage->CustomUpdate();
}

void HostageZone::NotifyAllEnemiesDefeated() {
    if (status == HostageStatus::Rescued) hostage->DisableEnemySearch();
}

void HostageZone::NotifyZoneReset() {
    if (status == HostageStatus::Rescued) hostage->EnableEnemySearch();
    // The return to Captive is not written, so the record keeps the status last saved until a
    // later SaveData.
    if (status == HostageStatus::Robbed) SetStatus(HostageStatus::Captive, false);
}

bool HostageZone::IsZoneSecured() const {
    return zone->IsZoneSecured();
}

void HostageZone::ShowFloatingTextRedMessage(std::string_view text) {
    Skyhaul::ShowFloatingTextRedMessage(text);
}

bool HostageZone::BuyHelpHostage() {
    if (!Pay(CurrencyType::Key, helpKeysPrice)) {
        Log::Info("Недостаточно валюты для спасения заложника.");
        return false;
    }
    SetStatus(HostageStatus::Rescued, true);
    rescueParticle->Play();
    Log::Info("Заложник был успешно спасен, цена {} ключа.", helpKeysPrice);
    return true;
}

bool HostageZone::BuyDamageUpgrade(bool free) {
    // Tested before Pay, so that no coins go on a level SetUpgradeLevel would refuse. A free
    // upgrade skips the price but not this limit.
    if (currentUpgradeLevel >= maxUpgradeLevel) {
        Log::Info("Достигнут максимальный уровень улучшения урона заложника.");
        return false;
    }
    if (!free && !Pay(CurrencyType::Coin, CalculateUpgradePrice())) {
        Log::Info("Недостаточно валюты для покупки улучшения урона для заложника.");
        return false;
    }
    SetUpgradeLevel(currentUpgradeLevel + 1);
    if (!free) Log::Info("Улучшение урона для заложника на уровне {} успешно приобретено.", currentUpgradeLevel);
    return true;
}

void HostageZone::SetUpgradeLevel(int level) {
    if (level < 0 || level > maxUpgradeLevel) return Log::Warning("Недопустимый уровень улучшения.");
    // The level changes first because both the damage and the saved record are made from it.
    currentUpgradeLevel = level;
    hostage->Weapon().SetDamage(CalculateDamage());
    SaveData();
}

int HostageZone::CalculateUpgradePrice() const {
    return Orvelle::CalculateExponentialValue(static_cast<float>(baseUpgradePrice), priceGrowthFactor,
                                              currentUpgradeLevel);
}

int HostageZone::CalculateDamage() const {
    return DifficultyController::GetHostageDamage(baseDamage, zone->Level(), currentUpgradeLevel);
}

// Slots and wads are limited apart, as a wad for which the pool had no mover is stored without
// using a slot. With 96 slots, 80 of them used, and 84 wads stored, a request for 30 gets the
// least of 30, 16 and 12, which is 12.
int HostageZone::AmountToCollect(int amount) const {
    const int fitting =
        std::min({amount, static_cast<int>(slotDataList.size()) - currentSlotId, maxMoneyCapacity - storedMoneyAmount});
    if (fitting >= 1) return fitting;
    Log::Info("Нет доступных слотов для сбора денег.");
    return 0;
}

void HostageZone::CollectMoneyFromZone(int amount) {
    // The amount must be one that AmountToCollect has granted, because at() throws once the slots
    // run out. Where the pool gives no mover, the slot stays free but the wad still counts in the
    // total below.
    for (int gathered = 0; gathered < amount; ++gathered) {
        auto* wad = MoverUtility::Fetch<WadOfMoneyMover>(MoverUtility::wadOfMoneyPoolName);
        if (!wad) continue;
        wad->JustShow(slotDataList.at(currentSlotId++), *moneyPoint);
        wadOfMoneyMovers.emplace_back(wad);
    }
    storedMoneyAmount += amount;
    Log::Info("Собрано {} денег из зоны. Всего хранится: {}", amount, storedMoneyAmount);
}

void HostageZone::StartCollectKeys() {
    StartRoutine(CollectKeys());
}

Engine::Routine HostageZone::CollectKeys() {
    co_await Engine::Seconds(KeySearchDelay);
    // Tested after the wait, so a player who is in the zone by then finds the keys still lying
    // there.
    if (zone->IsPlayerInZone() || storedKeyAmount >= maxKeyCapacity) {
        Log::Info("Хранилище ключей заполнено.");
        co_return;
    }

    const int before = storedKeyAmount;
    const Engine::Bounds area = zone->ZoneCollider().WorldBounds();
    std::array<Engine::Collider*, MostDropsSearched> buffer{};
    for (const Engine::Collider* found :
         Engine::Physics::OverlapBox(area.center, area.extents, pickableLayerMask, buffer)) {
        auto* drop = found->GetComponent<IDropableItem>();
        // StoreKey raises the count within this loop, so the room is tested again for each drop.
        // With 38 of 40 stored and five keys found, two are picked and three stay on the ground.
        if (!drop || drop->DropType() != DropableItemType::Key || storedKeyAmount >= maxKeyCapacity) continue;
        drop->Pick(false);
        StoreKey();
    }
    Log::Info("{} предметов типа Key было собрано в зоне. Текущее количество: {}", storedKeyAmount - before,
              storedKeyAmount);
}

void HostageZone::StoreKey() {
    // The caller must have checked for room, as the count is used as an index unchecked.
    const Engine::Vec3& place = keySlotPositions[storedKeyAmount++];
    if (auto* key = MoverUtility::Fetch<KeyMover>(MoverUtility::keyMoverPoolName)) {
        key->JustShow(place, *keyPoint);
        keysMovers.emplace_back(key);
    }
}

void HostageZone::ReleaseItemsToPlayer(MoneyInventory& inventory, Engine::Transform& targetPoint) {
    // Wads that do not fit stay stored: with 10 free slots and 84 wads, 10 go and 74 remain. Keys
    // need no slots and all leave.
    const int wads = std::min(inventory.GetAvailableSlots(), storedMoneyAmount);
    if (wads >= 1) inventory.IncrementMoneySlots(wads);
    // Must come before TakeOut, which empties keysMovers. Each KeyMover then hands in its one key
    // on arrival.
    CurrenciesController::Instance()->Expect(CurrencyType::Key, static_cast<int>(keysMovers.size()));
    Movers batch = TakeOut(wads);
    if (!batch.empty())
        StartRoutine(MoverUtility::MoveMoneyTowardsTargetHostage(std::move(batch), &targetPoint, HandOverDelay));
}

HostageZone::Movers HostageZone::TakeOut(int wads) {
    // Fewer wads may be shown than stored, so the two counters fall by different amounts: taking
    // all of 84 stored with 80 shown returns 80 movers and brings both to 0. Taking from the end
    // keeps the lower slots filled, so currentSlotId is still the next free one.
    const int shown = std::min(wads, static_cast<int>(wadOfMoneyMovers.size()));
    Movers taken(wadOfMoneyMovers.end() - shown, wadOfMoneyMovers.end());
    wadOfMoneyMovers.resize(wadOfMoneyMovers.size() - taken.size());
    storedMoneyAmount -= wads;
    currentSlotId -= shown;

    taken.insert(taken.end(), keysMovers.begin(), keysMovers.end());
    keysMovers.clear();
    storedKeyAmount = 0;
    return taken;
}

void HostageZone::SaveData() {
    SaveController::Instance()->Settings().Save(SaveKey(), HostageZoneSaveData{currentUpgradeLevel, status});
}

void HostageZone::LoadData() {
    const auto saved = SaveController::Instance()->Settings().Load(SaveKey(), HostageZoneSaveData{});
    // A record may not fit the present settings: a saved level of 7 with a maximum of 5 becomes 5,
    // and a status that is none of the known values becomes Captive.
    currentUpgradeLevel = std::clamp(saved.currentUpgradeLevel, 0, maxUpgradeLevel);
    const bool known = saved.status == HostageStatus::Rescued || saved.status == HostageStatus::Robbed;
    status = known ? saved.status : HostageStatus::Captive;
}

// The fields are reset directly, not through SetStatus, so the hostage in the scene keeps his
// present look. The keys are credited before TakeOut, which sets their count to zero.
void HostageZone::ClearSave() {
    currentUpgradeLevel = 0;
    status = HostageStatus::Captive;
    SaveData();
    // The keys held for the player are his, as those left lying are; the money goes with the world.
    if (storedKeyAmount > 0) CurrenciesController::Instance()->Add(CurrencyType::Key, storedKeyAmount);
    // What is stored belongs to the scene's pools, and must not go down with the world.
    for (const auto& mover : TakeOut(storedMoneyAmount)) mover->Dispose();
}

std::string HostageZone::SaveKey() const {
    // The zone's name tells the records apart, so two zones of one name would share a record, and
    // a renamed zone starts from the defaults.
    return "HostageZone." + zone->ZoneName();
}

} // namespace Skyhaul
