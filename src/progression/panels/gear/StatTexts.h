#pragma once

#include "engine/core/Ref.h"

namespace Engine {
class Fields;
class Text;
} // namespace Engine

namespace Skyhaul {

struct ItemStats;

/// The four numbers that an item's card and the inventory's totals both show.
class StatTexts {
public:
    void Describe(Engine::Fields& fields);
    void Show(const ItemStats& stats);

private:
    Engine::Ref<Engine::Text> _hpTMP;
    Engine::Ref<Engine::Text> _atkTMP;
    Engine::Ref<Engine::Text> _defTMP;
    Engine::Ref<Engine::Text> _spdTMP;
};

} // namespace Skyhaul
