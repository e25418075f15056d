#pragma once

#include <string>

namespace Engine {
class RecordFields;
}

namespace Skyhaul {

enum class AdditionalAttributesEffect { None, Stun, Dodge, Block, Critical };

/// An item's extras. The two critical ones are carried and shown, but never rolled or applied.
struct AdditionalAttributes {
    void Set(float critChance, float critDamage, float vampirism, float regeneration);
    void Add(const AdditionalAttributes& other);

    std::string CritChanceString() const;
    std::string CritDamageString() const;
    std::string VampirismString() const;
    std::string RegenerationString() const;

    void Describe(Engine::RecordFields& fields);
    bool operator==(const AdditionalAttributes&) const = default;

    float CritChance = 0.0f;
    float CritDamage = 0.0f;
    float Vampirism = 0.0f;    ///< The percentage of the damage dealt that comes back as health.
    float Regeneration = 0.0f; ///< Health a second.
};

} // namespace Skyhaul
