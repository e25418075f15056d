#pragma once

#include "progression/vendors/Vendor.h"

#include <vector>

namespace Skyhaul {

class CatalogueEntry;

/// A vendor of entries that are bought once, of which the player selects one.
class CatalogueVendor : public Vendor {
public:
    virtual int EntryCount() const = 0;
    virtual CatalogueEntry& Entry(int index) const = 0;

    virtual int Selection() const = 0;
    virtual void Select(int index) = 0;

protected:
    bool OwnsAny() const;
    bool Owns(int index) const;

    /// A stored selection, or the first owned entry in place of one that the player does not own.
    int OwnedSelection(int stored) const { return Owns(stored) ? stored : FirstOwned(); }
    /// The premium entries that the player does not own yet, in order: each is his from the start.
    std::vector<int> LockedPremiumEntries() const;

private:
    int FirstOwned() const;
};

} // namespace Skyhaul
