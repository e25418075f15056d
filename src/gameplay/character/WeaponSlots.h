#pragma once

#include "engine/content/Asset.h"
#include "engine/core/Ref.h"

namespace Engine {
class Template;
}

namespace Skyhaul {

class BaseGunBehaviour;
class CharacterBehaviour;
class WeaponData;

/// How a weapon shows off as it comes to hand.
struct WeaponFlourish {
    bool anim = false; ///< It grows back from a little smaller.
    bool bounce = false;
    bool particle = false;
};

/// The hero's weapons (the one he owns, one that waits its turn, a boost's) and the gun made from the one in force.
class WeaponSlots {
public:
    explicit WeaponSlots(CharacterBehaviour& owner) : hero(owner) {}

    BaseGunBehaviour* Gun() const { return gunBehaviour; }

    void SetOwned(const Engine::Asset<WeaponData>& weapon, WeaponFlourish flourish);
    void SetTemporary(const Engine::Asset<WeaponData>& weapon); ///< Null ends the boost.
    /// Takes up the temporary weapon, or else the pending one, or else the owned one.
    void Reapply();

private:
    void ApplyWeaponData(const WeaponData& weapon, WeaponFlourish flourish = {});
    void ReplaceGun(const Engine::Asset<Engine::Template>& prefab);
    void InitialiseGun(WeaponFlourish flourish);
    void FitAimRing(const WeaponData& weapon);

    CharacterBehaviour& hero;
    Engine::Ref<BaseGunBehaviour> gunBehaviour;
    Engine::Asset<Engine::Template> gunPrefabGraphics; ///< What the gun was made from.
    Engine::Asset<WeaponData> currentWeaponData;
    Engine::Asset<WeaponData> pendingWeaponData;
    Engine::Asset<WeaponData> temporaryWeaponData;
};

} // namespace Skyhaul
