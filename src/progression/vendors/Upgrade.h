#pragma once

namespace Engine {
class Fields;
}

namespace Skyhaul {

/// One step of a ladder. Its values are absolute: they replace what the step below gave.
class Upgrade {
public:
    virtual ~Upgrade() = default;

    int BasePrice() const { return basePrice; }

    /// Gives the hero this step's values. Steps whose owner reads them do nothing here.
    virtual void ApplyUpgrade() const = 0;

    static bool CanUpgrade(int level, int maxLevel) { return level < maxLevel; }
    void UpgradeLevel(int level, int maxLevel) const;

    void Describe(Engine::Fields& fields);

private:
    int basePrice = 0; ///< Coins.
};

} // namespace Skyhaul
