#pragma once

#include "progression/vendors/CatalogueVendor.h"
#include "progression/vendors/Pet.h"

namespace Skyhaul {

/// Sells pets and their training, and decides which one follows the hero.
class PetShop final : public CatalogueVendor {
public:
    static PetShop* Instance() { return instance; }

    static inline Engine::Event<> OnPlayerInteract; ///< Its panel is shown.
    static inline Engine::Event<> OnDamageUpgrade;
    static inline Engine::Event<> OnAttackSpeedUpgrade;
    static void PlayerInteractPetShop() { OnPlayerInteract.Raise(); }

    void Initialise();

    const PetsDatabase& Database() const { return *petsDatabase; }

    /// The boost's pet while that boost runs, else the selected one.
    Pet& GetCurrentPet() const;
    /// Summons the selected pet, if the player owns it and no boost stands in for it.
    void CreatePet() const;
    static void CreateTemporaryPet();
    static void DestroyPet();

    int LastSelectedPet() const { return lastSelectedPet; }
    /// Summons the pet when the selection changes, or when `forcedUpdate`.
    void SetLastSelectedPet(int value, bool forcedUpdate);
    void SetUnlockPet(int index, bool value);

    bool BuyPet(int selectedIndex, bool free);
    bool BuyAttackSpeedUpgrade(int selectedIndex, bool free);
    bool BuyDamageUpgrade(int selectedIndex, bool free);

    int EntryCount() const override { return Database().GetPetsAmount(); }
    Pet& Entry(int index) const override { return Database().GetPet(index); }
    int Selection() const override { return lastSelectedPet; }
    void Select(int index) override { SetLastSelectedPet(index, false); }

    void SaveData() override;
    void LoadData() override;

private:
    void Describe(Engine::Fields& fields) override;

    static inline Engine::Ref<PetShop> instance;

    Engine::Asset<PetsDatabase> petsDatabase;
    bool unlockSummonPet = false; ///< Some pet is owned.
    int lastSelectedPet = 0;
};

} // namespace Skyhaul
