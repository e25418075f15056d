#pragma once

#include "progression/vendors/CatalogueVendor.h"
#include "progression/vendors/Transport.h"

namespace Engine {
class Button;
class Image;
} // namespace Engine

namespace Skyhaul {

/// Sells vehicles and their speed, and owns the HUD button that summons the selected one.
class Garage final : public CatalogueVendor {
public:
    static Garage* Instance() { return instance; }

    static inline Engine::Event<> OnPlayerInteract; ///< Its panel is shown.
    static void PlayerInteractGarage() { OnPlayerInteract.Raise(); }

    void Initialise();

    const TransportDatabase& Database() const { return *transportDatabase; }
    Engine::Button& SummonTransportButton() const { return *summonTransportButton; }

    Transport& GetCurrentTransport() const { return Entry(lastSelectedTransport); }
    int LastSelectedTransport() const { return lastSelectedTransport; }
    void SetLastSelectedTransport(int value);
    void SetUnlockTransport(int index, bool value);

    int GetTransportPrice(int selectedIndex) const { return Entry(selectedIndex).Price(); }
    /// A free vehicle is selected too; a paid one is not.
    bool BuyTransport(int selectedIndex, bool free);
    bool BuySpeedUpgrade(int selectedIndex, bool free);

    int EntryCount() const override { return Database().GetTransportsAmount(); }
    Transport& Entry(int index) const override { return Database().GetTransport(index); }
    int Selection() const override { return lastSelectedTransport; }
    void Select(int index) override { SetLastSelectedTransport(index); }

    void SaveData() override;
    void LoadData() override;

private:
    void Describe(Engine::Fields& fields) override;
    void ShowOnButton(const Transport& transport);

    static inline Engine::Ref<Garage> instance;

    Engine::Asset<TransportDatabase> transportDatabase;
    Engine::Ref<Engine::Button> summonTransportButton;
    Engine::Ref<Engine::Image> imageTransport;
    bool unlockSummonTransport = false; ///< Some vehicle is owned, so the button shows.
    int lastSelectedTransport = 0;
};

} // namespace Skyhaul
