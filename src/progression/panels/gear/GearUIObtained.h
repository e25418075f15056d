#pragma once

#include "progression/panels/gear/GearUI.h"

namespace Skyhaul {

/// The card of an item fresh from a chest, which also shows how it compares with the one worn.
class GearUIObtained final : public GearUI {
public:
    /// Without `haveItem` there is nothing to compare with, and no mark is shown.
    void CompareCharacteristics(const ItemStats& current, const ItemStats& obtained, const ItemAssets& itemAssets,
                                bool haveItem);
    void CalculatePowerDifference(const ItemStats& current, const ItemStats& obtained, const ItemAssets& itemAssets);

private:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::Image> _hpArrow;
    Engine::Ref<Engine::Image> _atkArrow;
    Engine::Ref<Engine::Image> _defArrow;
    Engine::Ref<Engine::Image> _spdArrow;
    Engine::Ref<Engine::SceneObject> _powerDifference;
    Engine::Ref<Engine::Text> _powerTMP;
};

} // namespace Skyhaul
