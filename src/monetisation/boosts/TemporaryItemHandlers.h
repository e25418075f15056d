#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"
#include "gameplay/drops/DropClaim.h"
#include "gameplay/drops/DropData.h"

namespace Engine {
class Template;
}

namespace Skyhaul {

class PetShop;
class TemporaryTimerIndictator;
class WeaponData;

class ITemporaryItemHandler {
public:
    virtual ~ITemporaryItemHandler() = default;

    virtual bool IsActive() const = 0; ///< Whether its boost runs.
    virtual void DropOnGround() = 0;
};

/// A boost: offered as a drop beside the hero, earned by that drop's advert, and over when its countdown ends.
class TemporaryItemHandler : public Engine::Component, public ITemporaryItemHandler {
public:
    bool IsActive() const final { return _isActive; }
    void GiveReward(); ///< Does not extend a running boost.

protected:
    void Describe(Engine::Fields& fields) override;
    /// Takes `item` back if it still lies there and throws a new one beside the hero in its place.
    static void DropNearHero(DropableItemType type, DropClaim& item);

private:
    virtual float Duration() const = 0; ///< Seconds.
    virtual Engine::Ref<TemporaryTimerIndictator>& Indicator() = 0;
    virtual void Begin() = 0;
    virtual void End() = 0;

    void OnTimerEnded();

    Engine::Asset<Engine::Template> indicatorPrefab;
    bool _isActive = false;
};

/// A drone stands in for the hero's pet.
class TemporaryPetHandler final : public TemporaryItemHandler {
public:
    void Initialise(PetShop& shop);
    void DropOnGround() override {
        if (!IsActive()) DropPet();
    }
    int TemporaryPetIndex() const { return temporaryPetIndex; }

private:
    void Describe(Engine::Fields& fields) override;
    void DropPet() { DropNearHero(DropableItemType::Pet, petItem); }
    float Duration() const override { return petDuration; }
    Engine::Ref<TemporaryTimerIndictator>& Indicator() override { return timerIndictator; }
    void Begin() override;
    void End() override;

    int temporaryPetIndex = 3; ///< In the pet shop's database.
    float petDuration = 90.0f; ///< Seconds.
    Engine::Ref<PetShop> petShop;
    DropClaim petItem;
    Engine::Ref<TemporaryTimerIndictator> timerIndictator;
};

/// A tesla gun stands in for the hero's weapon.
class TemporaryWeaponHandler final : public TemporaryItemHandler {
public:
    static TemporaryWeaponHandler* Instance() { return instance; }

    void Initialise();
    void DropOnGround() override {
        if (!IsActive()) DropWeapon();
    }

private:
    void Describe(Engine::Fields& fields) override;
    void DropWeapon() { DropNearHero(DropableItemType::TeslaWeapon, weaponItem); }
    float Duration() const override { return weaponDuration; }
    Engine::Ref<TemporaryTimerIndictator>& Indicator() override { return timerIndicator; }
    void Begin() override;
    void End() override;

    static inline Engine::Ref<TemporaryWeaponHandler> instance;

    Engine::Asset<WeaponData> temporaryWeaponData;
    float weaponDuration = 90.0f; ///< Seconds.
    DropClaim weaponItem;
    Engine::Ref<TemporaryTimerIndictator> timerIndicator;
};

} // namespace Skyhaul
