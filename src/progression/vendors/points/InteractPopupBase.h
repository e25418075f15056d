#pragma once

#include "progression/vendors/points/VendorPoint.h"

namespace Skyhaul {

/// Ties a point to `Panel`, the component on its popup. The source file lists the pairs that exist.
template <class Panel, class Point = VendorPoint>
class InteractPopupBase : public Point {
private:
    void InitialisePanel(Engine::SceneObject& popup) override;
};

} // namespace Skyhaul
