#pragma once

#include "engine/scene/Component.h"

namespace Skyhaul {

class GameController;
class TouchControls;

/// Hands the scene's joystick to the game controller, which knows it only as `IPlayerControls`.
class GameplaySceneInstaller final : public Engine::Component {
public:
    void InstallBindings();

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override { InstallBindings(); }

    Engine::Ref<TouchControls> touchControls;
    Engine::Ref<GameController> gameController;
};

} // namespace Skyhaul
