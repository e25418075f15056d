#pragma once

#include "engine/content/Asset.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Text;
struct Sprite;
} // namespace Engine

namespace Skyhaul {

/// Counts a boost's seconds down in the HUD, and goes when they are over.
class TemporaryTimerIndictator final : public Engine::Component {
public:
    void Initialise(float duration);
    void SetIcon(Engine::Asset<Engine::Sprite> sprite);
    Engine::Routine StartCountdown();

    Engine::Event<> OnTimerEnded;

private:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::Text> timerText;
    Engine::Ref<Engine::Image> iconImage;
    float remainingTime = 0.0f;
};

} // namespace Skyhaul
