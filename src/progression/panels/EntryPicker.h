#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"
#include "framework/utilities/Callbacks.h"

#include <vector>

namespace Engine {
class Button;
class LayoutGroup;
class Template;
class Text;
} // namespace Engine

namespace Skyhaul {

class CatalogueEntry;
class CatalogueVendor;

/// A row of a vendor's entries, and one button that selects or buys the one being viewed.
class EntryPicker : public Engine::Component {
public:
    void Initialise(CatalogueVendor& itsVendor, Orvelle::SimpleCallback viewed, Orvelle::SimpleCallback purchase);

    void View(int index);
    void RefreshUI() { View(selectedIndex); }
    void OnSelectedButtonClick();
    /// Bars every entry's button but that one.
    void EnableOnly(int index);

    int SelectedIndex() const {
        return selectedIndex;
    } ///< The entry being viewed, which the vendor need not have selected.
    const CatalogueEntry& ViewedEntry() const;
    Engine::Button& SelectedButton() const { return *selectedButton; }
    Engine::Button& EntryButton(int index) const { return *entryButtons.at(index); }

protected:
    /// Each kind keeps the buttons it makes and the call that follows a view under names of its own.
    EntryPicker(std::vector<Engine::Ref<Engine::Button>>& itsButtons, Orvelle::SimpleCallback& itsOnViewed)
        : entryButtons(itsButtons), onViewed(itsOnViewed) {}

private:
    void Describe(Engine::Fields& fields) override;
    void AddButton(int index);
    void ShowViewedEntry();

    Engine::Ref<Engine::LayoutGroup> buttonContainer;
    Engine::Asset<Engine::Template> buttonPrefab; ///< Its first child shows the picture; its "Lock" marks the unowned.
    Engine::Ref<Engine::Transform> selectedFrame;
    Engine::Ref<Engine::Button> selectedButton;
    Engine::Ref<Engine::SceneObject> groupPrice;
    Engine::Ref<Engine::Text> selectedTextTMP;
    Engine::Ref<Engine::Text> priceTMP;

    Engine::Ref<CatalogueVendor> vendor;
    std::vector<Engine::Ref<Engine::Button>>& entryButtons; ///< By database index.
    int selectedIndex = 0;
    Orvelle::SimpleCallback& onViewed;
    Orvelle::SimpleCallback onPurchase;
};

class TransportUI final : public EntryPicker {
public:
    TransportUI() : EntryPicker(transportButtons, onTransportSelected) {}

    void SelectTransport(int index) { View(index); }
    void EnableSingleTransportButton(int index) { EnableOnly(index); }

private:
    std::vector<Engine::Ref<Engine::Button>> transportButtons;
    Orvelle::SimpleCallback onTransportSelected;
};

class PetUI final : public EntryPicker {
public:
    PetUI() : EntryPicker(petButtons, onPetSelected) {}

    void SelectPet(int index) { View(index); }
    void SetOnlySelectedButtonInteractive(int index) { EnableOnly(index); }

private:
    std::vector<Engine::Ref<Engine::Button>> petButtons;
    Orvelle::SimpleCallback onPetSelected;
};

} // namespace Skyhaul
