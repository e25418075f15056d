#pragma once

#include "engine/scene/Component.h"
#include "shell/popups/IPopup.h"

namespace Skyhaul {

/// The base of every popup; it sits on the root of the popup's template.
class Popup : public Engine::Component, public IPopup {
public:
    Engine::Event<IPopup&>& OnClose() final { return onClose; }
    void Activate() override {}
    /// Takes this component's listeners off all buttons and sliders below it. A second call does nothing.
    void DestroyPopup() override;
    Engine::SceneObject& PopupObject() const final { return Object(); }
    PopupsName PopupName() const final { return popupName; }

protected:
    explicit Popup(PopupsName name) : popupName(name) {}

private:
    /// For a popup's own tidying: once, just before `OnClose` is raised.
    virtual void OnClosing() {}

    Engine::Event<IPopup&> onClose;
    PopupsName popupName;
    bool closed = false;
};

} // namespace Skyhaul
