#pragma once

#include "engine/scene/Component.h"
#include "progression/panels/gear/StatTexts.h"

namespace Skyhaul {

class Inventory;

/// What the cloth and the weapon in hand add up to.
class TotalGearInformationPanel final : public Engine::Component {
public:
    void UpdateUI(const Inventory& inventory);

private:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::Text> powerTMP;
    StatTexts stats;
    Engine::Ref<Engine::Text> _critTMP;
    Engine::Ref<Engine::Text> _critDmgTMP;
    Engine::Ref<Engine::Text> _vampTMP;
    Engine::Ref<Engine::Text> _regenTMP;
};

} // namespace Skyhaul
