#pragma once

#include "engine/content/Asset.h"
#include "progression/vendors/Upgrade.h"

namespace Engine {
class Mesh;
}

namespace Skyhaul {

class WeaponData;

class WeaponUpgrade final : public Upgrade {
public:
    void ApplyUpgrade() const override;
    void Describe(Engine::Fields& fields);

private:
    int power = 0;
    Engine::Asset<WeaponData> weaponData; ///< Without one the hero keeps his weapon.
};

class ProtectionUpgrade : public Upgrade {
public:
    void ApplyUpgrade() const override {}
    void Describe(Engine::Fields& fields);

protected:
    int armor = 0;
    Engine::Asset<Engine::Mesh> meshModel;
};

class HeaddressUpgrade final : public ProtectionUpgrade {
public:
    void ApplyUpgrade() const override;
};

class TorsoUpgrade final : public ProtectionUpgrade {
public:
    void ApplyUpgrade() const override;
    void Describe(Engine::Fields& fields);

private:
    Engine::Asset<Engine::Mesh> meshGlovesModel;
};

class BootsUpgrade final : public ProtectionUpgrade {
public:
    void ApplyUpgrade() const override;
    void Describe(Engine::Fields& fields);

private:
    Engine::Asset<Engine::Mesh> meshLegsModel;
};

} // namespace Skyhaul
