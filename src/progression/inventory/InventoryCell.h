#pragma once

#include "engine/scene/Component.h"
#include "progression/items/Item.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Skyhaul {

class ItemAssets;

/// One slot of the inventory. It always holds an item, whose type tells which slot it is.
class InventoryCell final : public Engine::Component {
public:
    /// An empty item is stored, but leaves the picture as it was.
    void Set(const Item& newItem, const ItemAssets& itemAssets);

    Item item;

private:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::Image> itemIcon;
    Engine::Ref<Engine::Image> rarityIcon;
    Engine::Ref<Engine::Text> levelTMP;
};

} // namespace Skyhaul
