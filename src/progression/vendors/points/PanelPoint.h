#pragma once

#include "progression/vendors/points/InteractBase.h"
#include "shell/popups/PopupsName.h"

namespace Skyhaul {

/// A point that opens a panel, and holds the camera and the hero in poses of its own until the panel closes.
class PanelPoint : public InteractBase {
public:
    void OnInteractionComplete() override;
    virtual PopupsName PopupName() const = 0;

    /// The panel calls this as it closes.
    void OnClose();

protected:
    void Describe(Engine::Fields& fields) override;

private:
    virtual void InitialisePanel(Engine::SceneObject& popup) = 0;

    Engine::Ref<Engine::Transform> cameraPoint;    ///< Optional.
    Engine::Ref<Engine::Transform> characterPoint; ///< Optional.
};

} // namespace Skyhaul
