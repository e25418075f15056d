/*
 * Builds one button per vendor entry and keeps track of the one on view, which is separate from
 * the vendor's own selection. View is the hub: it moves the frame, redraws the shared button and
 * the locks, then tells the owner through onViewed. The shared button either selects an owned
 * entry or hands a locked one to the owner's purchase callback.
 */
#include "progression/panels/EntryPicker.h"

#include "engine/content/Fields.h"
#include "engine/content/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "progression/vendors/CatalogueEntry.h"
#include "progression/vendors/CatalogueVendor.h"

namespace Skyhaul {

using namespace Engine;

void EntryPicker::Describe(Fields& fields) {
    fields("buttonContainer", buttonContainer);
    fields("buttonPrefab", buttonPrefab);
    fields("selectedFrame", selectedFrame);
    fields("selectedButton", selectedButton);
    fields("groupPrice", groupPrice);
    fields("selectedTextTMP", selectedTextTMP);
    fields("priceTMP", priceTMP);
}

// The order matters. View calls onViewed and looks up a button, so the callbacks and buttons must
// exist first, and the layout is rebuilt before it because the frame copies the button's position.
// The vendor needs at least one entry, since the lookup uses at(), which throws when out of range.
void EntryPicker::Initialise(CatalogueVendor& itsVendor, Orvelle::SimpleCallback viewed,
                             Orvelle::SimpleCallback purchase) {
    vendor = &itsVendor;
    onViewed = std::move(viewed);
    onPurchase = std::move(purchase);

    // Premium entries are owned from the start, so none has to be left out.
    for (int index = 0; index < vendor->EntryCount(); ++index) AddButton(index);
    buttonContainer->Rebuild();
    View(vendor->Selection());
    selectedButton->OnClick.Add(this, &EntryPicker::OnSelectedButtonClick);
}

void EntryPicker::AddButton(int index) {
    SceneObject& entry = buttonPrefab->Instantiate(&buttonContainer->GetTransform());
    entry.GetTransform().Children().front()->GetComponent<Image>()->SetSprite(vendor->Entry(index).Picture());
    // Buttons are added from index 0 upwards, so a button's place in the list is its database
    // index.
    entryButtons.emplace_back(entry.GetComponent<Button>())->OnClick.Add(this, [this, index] { View(index); });
}

void EntryPicker::View(int index) {
    selectedIndex = index;
    selectedFrame->SetPosition(EntryButton(index).GetTransform().Position());
    ShowViewedEntry();
    onViewed();
}

// A locked entry shows its price, and the button is open if the player can afford it. An owned one
// shows text instead, and the button is open unless the vendor has it selected already.
void EntryPicker::ShowViewedEntry() {
    const CatalogueEntry& entry = ViewedEntry();
    groupPrice->SetActive(!entry.Unlock());
    selectedTextTMP->Object().SetActive(entry.Unlock());
    if (entry.Unlock()) {
        const bool isSelected = selectedIndex == vendor->Selection();
        selectedTextTMP->SetText(isSelected ? "已选择" : "选择");
        selectedButton->SetInteractable(!isSelected);
    } else {
        priceTMP->SetText(std::to_string(entry.Price()));
        selectedButton->SetInteractable(Vendor::CanAfford(entry.Price()));
    }

    // Goes over the whole row, because a purchase may have unlocked an entry since the last
    // redraw.
    for (int index = 0; index < std::ssize(entryButtons); ++index) {
        EntryButton(index).GetTransform().Find("Lock")->Object().SetActive(!vendor->Entry(index).Unlock());
    }
}

void EntryPicker::OnSelectedButtonClick() {
    // The owner's callback does the buying and has to refresh the picker itself.
    if (!ViewedEntry().Unlock()) return onPurchase();
    vendor->Select(selectedIndex);
    // Selecting changes neither the entry on view nor its ownership, so onViewed is not called.
    ShowViewedEntry();
}

void EntryPicker::EnableOnly(int index) {
    // An index that matches no button bars the whole row.
    for (int each = 0; each < std::ssize(entryButtons); ++each) EntryButton(each).SetInteractable(each == index);
}

const CatalogueEntry& EntryPicker::ViewedEntry() const {
    return vendor->Entry(selectedIndex);
}

} // namespace Skyhaul
