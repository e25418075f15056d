#pragma once

#include "engine/content/Asset.h"

#include <set>
#include <vector>

namespace Engine {
class Fields;
class Template;
struct Sprite;
} // namespace Engine

namespace Skyhaul {

/// Something that is bought once and can then be selected: a vehicle or a pet. Its file's name is its save key.
class CatalogueEntry : public Engine::NamedAsset {
public:
    const std::string& Title() const { return title; }
    const Engine::Asset<Engine::Sprite>& Picture() const { return picture; }
    int Price() const { return price; }
    bool IsPremium() const { return isPremium; } ///< Owned from the start.

    bool Unlock() const { return unlock; } ///< Whether the player owns it.
    void SetUnlock(bool value) { unlock = value; }

protected:
    /// Lists the fields that all entries have. A derived one lists its own first.
    void Describe(Engine::Fields& fields);

    std::string title;
    Engine::Asset<Engine::Template> prefab;
    Engine::Asset<Engine::Sprite> picture;

private:
    int price = 0; ///< Coins.
    bool isPremium = false;
    bool unlock = false;
};

/// Whether no two entries share a name, and so a save key.
template <class Entry>
bool HaveOwnNames(const std::vector<Engine::Asset<Entry>>& entries) {
    std::set<std::string> names;
    for (const auto& entry : entries) {
        if (!names.insert(entry->Name()).second) return false;
    }
    return true;
}

} // namespace Skyhaul
