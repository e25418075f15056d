#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace Skyhaul {
class HostageZone;
class VendorPoint;
enum class PopupsName;
} // namespace Skyhaul

namespace Playtest {

/// Something that a vendor has for sale.
struct Offer {
    const Skyhaul::VendorPoint* stall = nullptr;
    std::string_view button;  ///< The path of the one that buys it.
    int price = 0;            ///< Coins.
    float reluctance = 1.0f;  ///< How much dearer than its price it feels.
    std::optional<int> entry; ///< The pet or vehicle that must be viewed first.

    float FeltPrice() const { return static_cast<float>(price) * reluctance; }
};

/// Knows what is worth its price. It saves up for the offer that feels cheapest, so all ladders rise together.
class ShoppingList {
public:
    explicit ShoppingList(bool buying) : buying(buying) {}

    /// What to go and buy now.
    std::optional<Offer> Next() const;
    /// What to buy while in that panel anyway, where nearly the best is good enough.
    std::optional<Offer> NextIn(Skyhaul::PopupsName panel) const;
    bool WantsToFree(const Skyhaul::HostageZone& camp) const;
    /// Whether the money carried, once exchanged, pays for what is saved up for and could not be bought without it.
    bool HaulPaysForNext() const;

private:
    bool IsBuying() const;
    std::vector<Offer> Offers() const; ///< The best first.

    bool buying;
};

} // namespace Playtest
