/*
 * Finds the panel component on a popup and hands it the point that opened it. The template body
 * sits here beside the panel headers, so the points' own headers need only forward declarations.
 */
#include "progression/vendors/points/InteractPopupBase.h"

#include "engine/core/Log.h"
#include "engine/core/Names.h"
#include "engine/scene/SceneObject.h"
#include "progression/panels/ArmoryPanel.h"
#include "progression/panels/ChestMasterPanel.h"
#include "progression/panels/GaragePanel.h"
#include "progression/panels/HostagePanel.h"
#include "progression/panels/MarketPanel.h"
#include "progression/panels/PetShopPanel.h"

namespace Skyhaul {

template <class Panel, class Point>
void InteractPopupBase<Panel, Point>::InitialisePanel(Engine::SceneObject& popup) {
    // A popup without the component still opens; it is logged and its panel stays uninitialised.
    if (IPopupPanel* panel = popup.GetComponent<Panel>()) return panel->Initialise(*this);
    Engine::Log::Warning("Не удалось найти компонент {} на объекте {}", Engine::TypeName<Panel>(), popup.Name());
}

// A new pair of panel and point needs its own line here, or its InitialisePanel will not link.
template class InteractPopupBase<ArmoryPanel>;
template class InteractPopupBase<MarketPanel>;
template class InteractPopupBase<PetShopPanel>;
template class InteractPopupBase<GaragePanel>;
template class InteractPopupBase<ChestMasterPanel>;
template class InteractPopupBase<HostagePanel, PanelPoint>;

} // namespace Skyhaul
