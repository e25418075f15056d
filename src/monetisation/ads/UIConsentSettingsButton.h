#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Button;
}

namespace Tessaline {

/// Lets a player in the consent region answer the consent dialog again. Elsewhere it hides its button.
class UIConsentSettingsButton final : public Engine::Component {
private:
    void OnCreate() override;
    void OnEnable() override;

    Engine::Ref<Engine::Button> m_button;
};

} // namespace Tessaline
