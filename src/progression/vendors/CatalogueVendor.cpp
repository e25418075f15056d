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

std::vector<int> CatalogueVendor::LockedPremiumEntries() const {
    std::vector<int> locked;
    for (int index = 0; index < EntryCount(); ++index) {
        if (Entry(index).IsPremium() && !Entry(index).Unlock()) locked.push_back(index);
    }
    return locked;
}

} // namespace Skyhaul
