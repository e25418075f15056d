#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace Skyhaul {

class ExitZone;
class InteractArmory;
class InteractChestMaster;
class InteractGarage;
class InteractMarket;
class InteractPetShop;
class LevelUpGateSequence;
class Zone;

/// The root of a world: its zones in order, its exit and its vendor points.
class ZoneManager final : public Engine::Component {
public:
    void InitialiseZonesBasedOnGameVersion();
    void ClearZoneSaves();

    // Both give null when there is none.
    Zone* FindZoneByNumber(int index) const;
    Zone* FindZoneByName(std::string_view name) const;
    const std::vector<Engine::Ref<Zone>>& Zones() const { return zones; }
    ExitZone& Exit() const { return *exitZone; }

    InteractMarket& GetMarketInteract() const { return *_interactMarket; }
    InteractArmory& GetArmoryInteract() const { return *_interactArmory; }
    InteractChestMaster& GetChestMasterInteract() const { return *_interactChestMaster; }
    InteractPetShop& GetPetShopInteract() const { return *_interactPetShop; }
    InteractGarage& GetGarageInteract() const { return *_interactGarage; }

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;

    Engine::Ref<ExitZone> exitZone;
    Engine::Ref<LevelUpGateSequence> levelUpGateSequence;
    Engine::Ref<InteractMarket> _interactMarket;
    Engine::Ref<InteractArmory> _interactArmory;
    Engine::Ref<InteractChestMaster> _interactChestMaster;
    Engine::Ref<InteractPetShop> _interactPetShop;
    Engine::Ref<InteractGarage> _interactGarage;
    int maxWorlds = 4; ///< Enemy levels stop rising after this many worlds.
    std::vector<Engine::Ref<Zone>> zones;
};

} // namespace Skyhaul
