#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Slider;
class Text;
} // namespace Engine

namespace Skyhaul {

class GameController;

/// Behind the loading overlay: starts the outside services, then the game, one step in each frame.
class FirstSceneLoader final : public Engine::Component {
private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void StartSocialService();
    void OnAdsManagerInitialized();
    Engine::Routine LoadMainSceneWithProgress();

    Engine::Ref<Engine::SceneObject> firstLoading;
    Engine::Ref<Engine::Slider> loadingSlider;
    Engine::Ref<Engine::Text> loadingText;
    Engine::Ref<GameController> gameController;
};

} // namespace Skyhaul
