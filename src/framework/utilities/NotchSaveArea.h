#pragma once

#include "engine/core/Ref.h"
#include "engine/platform/Screen.h"

#include <vector>

namespace Engine {
class Fields;
class RectTransform;
} // namespace Engine

namespace Orvelle {

/// Pulls the top right corner of panels in to the screen's safe area. Their lower anchors stay as authored.
class NotchSaveArea {
public:
    void Describe(Engine::Fields& fields);
    void Refresh(); ///< Does nothing while the screen is as it was.
    void ApplySafeArea(Engine::ScreenArea area);

private:
    std::vector<Engine::Ref<Engine::RectTransform>> safePanels;
    bool ConformX = true;
    bool ConformY = true;
    Engine::ScreenArea lastSafeArea;
    Engine::Vec2 lastScreenSize{0.0f};
    Engine::ScreenOrientation lastOrientation = Engine::ScreenOrientation::Portrait;
};

} // namespace Orvelle
