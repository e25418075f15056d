/*
 * Closes a popup once: the flag is set first, so a repeated call returns early, and the object
 * goes last, because OnClose listeners still receive the popup.
 */
#include "shell/popups/Popup.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"

namespace Skyhaul {

void Popup::DestroyPopup() {
    if (std::exchange(closed, true)) return;
    for (auto* button : Object().GetComponentsInChildren<Engine::Button>(true)) button->OnClick.RemoveAll(this);
    for (auto* slider : Object().GetComponentsInChildren<Engine::Slider>(true)) slider->OnValueChanged.RemoveAll(this);
    OnClosing();
    onClose.Raise(*this);
    Object().Destroy();
}

} // namespace Skyhaul
