/*
 * Keeps a vehicle's content, its purchased speed level and a copy of the movement settings in use.
 * Changing the level does not refresh that copy: UpdateMovementSettings has to follow before
 * MovementSettings shows the new speed. TransportDatabase hands out the vehicles by index.
 */
#pragma once

#include "gameplay/character/MovementSettings.h"
#include "progression/vendors/CatalogueEntry.h"
#include "progression/vendors/Ladder.h"

namespace Skyhaul {

class SpeedTransportUpgrade final : public Upgrade {
public:
    // The type is qualified because inside this class the bare name means this method.
    const Skyhaul::MovementSettings& MovementSettings() const { return movementSettings; }

    // Does nothing, as the vehicle copies the settings from the step itself.
    void ApplyUpgrade() const override {}
    void Describe(Engine::Fields& fields);

private:
    Skyhaul::MovementSettings movementSettings;
};

/// A vehicle in the garage, with what the player has bought of it.
class Transport final : public CatalogueEntry {
public:
    const std::string& NameTransport() const { return title; }
    const Engine::Asset<Engine::Template>& PrefabTransport() const { return prefab; }
    const Engine::Asset<Engine::Sprite>& SpriteTransport() const { return picture; }
    const Engine::Asset<Engine::Sprite>& SpriteForButtonTransport() const { return spriteForButtonTransport; }

    const Ladder& SpeedUpgrades() const { return speed; }
    int UpgradeLevel() const { return upgradeLvl; }
    // Keeps the level within the ladder: with four steps, 9 becomes 4 and -1 becomes 0.
    void SetUpgrade(int level) { upgradeLvl = speed.Clamp(level); }
    // Raises the level by one, or leaves it alone at the top; the copied settings stay as they
    // were.
    void InrementUpgrade() { speed.Climb(upgradeLvl); }

    /// As of the last `UpdateMovementSettings`.
    const Skyhaul::MovementSettings& MovementSettings() const { return movementSettings; }
    // Call after each level change; level 0 copies the settings of the zero step.
    void UpdateMovementSettings() { movementSettings = speed.InForce(upgradeLvl).MovementSettings(); }

    void Describe(Engine::Fields& fields);

private:
    Engine::Asset<Engine::Sprite> spriteForButtonTransport;
    // A copy, default-constructed until the first update.
    Skyhaul::MovementSettings movementSettings;
    LadderOf<SpeedTransportUpgrade> speed;
    int upgradeLvl = 0; ///< Steps of speed bought.
};

class TransportDatabase {
public:
    /// An index beyond the last wraps round.
    Transport& GetTransport(int index) const { return *transports[index % transports.size()]; }
    int GetTransportsAmount() const { return static_cast<int>(transports.size()); }
    const std::vector<Engine::Asset<Transport>>& Transports() const { return transports; }

    void Describe(Engine::Fields& fields);

private:
    std::vector<Engine::Asset<Transport>> transports;
};

} // namespace Skyhaul
