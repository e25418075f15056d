#pragma once

#include "engine/scene/Component.h"
#include "framework/utilities/NotchSaveArea.h"
#include "shell/hud/CurrenciesPageUI.h"

namespace Engine {
class Canvas;
} // namespace Engine

namespace Skyhaul {

class TeleportButtonHandler;

/// The root of the HUD, with the places where other features put their widgets.
class UIController final : public Engine::Component {
public:
    static UIController* Instance() { return instance; }

    void Initialise(CurrenciesController* currenciesController);
    void RefreshSafeAreas();
    /// Hides the buttons along the bottom while a vendor's sheet, which leaves them in view on a wide screen, takes the
    /// touches.
    void ShowButtons(bool shown);

    CurrenciesPageUI& currenciesUI() const { return *_currenciesPageUI; }
    Engine::Transform& RightTopIndicators() const { return *rightTopIndicators; }
    Engine::Transform& RightBottomButtons() const { return *rightBottomButtons; }

private:
    void Describe(Engine::Fields& fields) override;

    static inline Engine::Ref<UIController> instance;

    Engine::Ref<CurrenciesPageUI> _currenciesPageUI;
    Engine::Ref<TeleportButtonHandler> _teleportButtonHandler;
    Orvelle::NotchSaveArea _notchSaveArea;
    Engine::Ref<Engine::Transform> rightTopIndicators;
    Engine::Ref<Engine::Transform> rightBottomButtons;
    Engine::Ref<Engine::Canvas> buttonsCanvas;
};

} // namespace Skyhaul
