#pragma once

#include "progression/vendors/Vendor.h"

namespace Skyhaul {

class CatalogueEntry;

/// A vendor of entries that are bought once, of which the player selects one.
class CatalogueVendor : public Vendor {
public:
    virtual int EntryCount() const = 0;
    virtual CatalogueEntry& Entry(int index) const = 0;

    int Selection() const { return selection; }
    virtual void Select(int index) = 0;

protected:
    bool OwnsAny() const;
    bool Owns(int index) const;

    /// Takes a stored selection, or the first owned entry in place of one that the player does not own. Then unlocks
    /// and selects the premium entries that are still locked.
    void RestoreSelection(int stored);

    int selection = 0;

private:
    int FirstOwned() const;
};

} // namespace Skyhaul
