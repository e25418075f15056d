#pragma once

#include "shell/popups/Popup.h"

namespace Engine {
class Button;
}

namespace Skyhaul {

/// The question and its two answers; `RateUs` listens to them.
class RateUsPanel final : public Popup {
public:
    RateUsPanel() : Popup(PopupsName::RATE_US) {}

    Engine::Ref<Engine::Button> notMuchButton;
    Engine::Ref<Engine::Button> loveItButton;

private:
    void Describe(Engine::Fields& fields) override;
};

} // namespace Skyhaul
