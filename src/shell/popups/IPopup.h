#pragma once

#include "engine/core/Event.h"
#include "shell/popups/PopupsName.h"

namespace Engine {
class SceneObject;
}

namespace Skyhaul {

class InteractBase;

/// What the popup factory shows. Derive from `Popup`, which does the common part.
class IPopup {
public:
    virtual ~IPopup() = default;

    virtual Engine::Event<IPopup&>& OnClose() = 0;
    virtual void Activate() = 0;     ///< Once, when its turn to be shown has come.
    virtual void DestroyPopup() = 0; ///< Unhooks its buttons, raises `OnClose` and destroys its object.
    virtual Engine::SceneObject& PopupObject() const = 0;
    virtual PopupsName PopupName() const = 0;
};

/// A vendor's panel.
class IPopupPanel {
public:
    virtual ~IPopupPanel() = default;

    /// Takes the point that opened it, before it is shown.
    virtual void Initialise(InteractBase& point) = 0;
};

} // namespace Skyhaul
