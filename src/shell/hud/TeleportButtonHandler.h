#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Button;
}

namespace Skyhaul {

/// The button that takes the hero home: free once in a run, then for an advert.
class TeleportButtonHandler final : public Engine::Component {
public:
    void Initialise();

private:
    void Describe(Engine::Fields& fields) override;
    void OnClick();
    void OnAdvertEnded(bool success);

    Engine::Ref<Engine::Button> teleportButton;
    Engine::Ref<Engine::SceneObject> adImage;
    bool hasTeleported = false;
};

} // namespace Skyhaul
