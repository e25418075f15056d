#include "framework/utilities/NotchSaveArea.h"

#include "engine/content/Fields.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Orvelle {

namespace Screen = Engine::Screen;

void NotchSaveArea::Describe(Engine::Fields& fields) {
    fields("safePanels", safePanels);
    fields("ConformX", ConformX);
    fields("ConformY", ConformY);
}

void NotchSaveArea::Refresh() {
    if (Screen::SafeArea() == lastSafeArea && Screen::Size() == lastScreenSize &&
        Screen::Orientation() == lastOrientation)
        return;
    lastScreenSize = Screen::Size();
    lastOrientation = Screen::Orientation();
    ApplySafeArea(Screen::SafeArea());
}

void NotchSaveArea::ApplySafeArea(Engine::ScreenArea area) {
    lastSafeArea = area;
    const Engine::Vec2 screen = Screen::Size();
    if (screen.x <= 0.0f || screen.y <= 0.0f) return;
    const glm::bvec2 conform(ConformX, ConformY);
    const Engine::Vec2 lower = glm::mix(Engine::Vec2(0.0f), area.position / screen, conform);
    const Engine::Vec2 upper = glm::mix(Engine::Vec2(1.0f), (area.position + area.size) / screen, conform);
    if (std::min({lower.x, lower.y, upper.x, upper.y}) < 0.0f) return;
    for (const auto& panel : safePanels) panel->SetAnchorMax(upper);
}

} // namespace Orvelle
