#pragma once

#include "engine/scene/Component.h"
#include "progression/panels/gear/StatTexts.h"

namespace Engine {
class Image;
class RectTransform;
} // namespace Engine

namespace Skyhaul {

class ItemAssets;
struct AdditionalAttributes;
struct Item;

/// An item's card.
class GearUI : public Engine::Component {
public:
    void Set(const Item& item, const ItemAssets& itemAssets);
    void SetAdditionalAttributes(const Item& item); ///< A row for each that is above 0, and two at most.
    static float GetAttributeValue(const AdditionalAttributes& attributes, int index);

    /// Where the coins start when the item is broken.
    const Engine::RectTransform& GetCenter() const { return *_centerGear; }

protected:
    void Describe(Engine::Fields& fields) override;

private:
    static constexpr std::size_t RowCount = 2;
    using Column = std::array<Engine::Ref<Engine::Text>, RowCount>;

    Engine::Ref<Engine::RectTransform> _centerGear;
    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Engine::Image> _rarity;
    Engine::Ref<Engine::Text> _level;
    Engine::Ref<Engine::Text> _nameTMP;
    StatTexts stats;
    Column _additionalAttribute;
    Column _additionalAttributeValue;
    Column _additionalAttributeDescription;
};

} // namespace Skyhaul
