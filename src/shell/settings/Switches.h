#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/audio/AudioController.h"

/// What the settings panel and the cheat menu share.
namespace Skyhaul {

/// Puts a switch's handle `offset` to the right of the middle for on, and as far to the left for off.
inline void SlideHandle(Engine::RectTransform& handle, float offset, bool isOn) {
    handle.SetAnchoredPosition({isOn ? offset : -offset, handle.AnchoredPosition().y});
}

/// A tap runs `action` and then sounds the click.
template <class Action>
void WireWithClick(Engine::Button& button, const Engine::Component& owner, Action action) {
    button.OnClick.Add(&owner, [action] {
        action();
        Orvelle::AudioController::PlayClick();
    });
}

} // namespace Skyhaul
