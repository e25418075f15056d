#include "progression/vendors/CatalogueVendor.h"

#include "progression/vendors/CatalogueEntry.h"

namespace Skyhaul {

bool CatalogueVendor::OwnsAny() const {
    return Owns(FirstOwned());
}

bool CatalogueVendor::Owns(int index) const {
    return index >= 0 && index < EntryCount() && Entry(index).Unlock();
}

int CatalogueVendor::FirstOwned() const {
    for (int index = 0; index < EntryCount(); ++index) {
        if (Owns(index)) return index;
    }
    return 0;
}

void CatalogueVendor::RestoreSelection(int stored) {
    selection = Owns(stored) ? stored : FirstOwned();

    for (int index = 0; index < EntryCount(); ++index) {
        CatalogueEntry& entry = Entry(index);
        if (!entry.IsPremium() || entry.Unlock()) continue;
        entry.SetUnlock(true);
        selection = index;
        SaveData();
    }
}

} // namespace Skyhaul
