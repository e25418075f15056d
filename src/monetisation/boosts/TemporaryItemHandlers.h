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
    void DropOnGround() final; ///< Replaces its earlier drop. Nothing drops while it runs.
    void GiveReward();         ///< Does not extend a running boost.

protected:
    explicit TemporaryItemHandler(DropableItemType type) : dropType(type) {}

    void Describe(Engine::Fields& fields) override;

    float duration = 90.0f; ///< Seconds.

private:
    virtual void Begin() = 0;
    virtual void End() = 0;

    void OnTimerEnded();

    DropableItemType dropType;
    Engine::Asset<Engine::Template> indicatorPrefab;
    Engine::Ref<TemporaryTimerIndictator> timerIndicator;
    DropClaim lastDrop;
    bool _isActive = false;
};

/// A drone stands in for the hero's pet.
class TemporaryPetHandler final : public TemporaryItemHandler {
public:
    TemporaryPetHandler() : TemporaryItemHandler(DropableItemType::Pet) {}

    void Initialise(PetShop& shop);
    int TemporaryPetIndex() const { return temporaryPetIndex; }

private:
    void Describe(Engine::Fields& fields) override;
    void Begin() override;
    void End() override;

    int temporaryPetIndex = 3; ///< In the pet shop's database.
    Engine::Ref<PetShop> petShop;
};

/// A tesla gun stands in for the hero's weapon.
class TemporaryWeaponHandler final : public TemporaryItemHandler {
public:
    static TemporaryWeaponHandler* Instance() { return instance; }

    TemporaryWeaponHandler() : TemporaryItemHandler(DropableItemType::TeslaWeapon) {}

    void Initialise();

private:
    void Describe(Engine::Fields& fields) override;
    void Begin() override;
    void End() override;

    static inline Engine::Ref<TemporaryWeaponHandler> instance;

    Engine::Asset<WeaponData> temporaryWeaponData;
};

} // namespace Skyhaul
