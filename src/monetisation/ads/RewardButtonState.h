#pragma once

#include "engine/scene/Component.h"
#include "shell/wallet/CurrencyType.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Skyhaul {

/// A reward button's face: the number of tickets while the player holds any, else the advert mark.
class RewardButtonState final : public Engine::Component {
public:
    void Initialise(); ///< May be called again.

    Engine::Button& RewardButton() const { return *rewardButton; }

private:
    void Describe(Engine::Fields& fields) override;
    void OnCurrencyChanged(CurrencyType type, int amount);
    void Draw(int tickets);

    Engine::Ref<Engine::SceneObject> freeGroup;
    Engine::Ref<Engine::SceneObject> ticketGroup;
    Engine::Ref<Engine::Text> ticketCountText;
    Engine::Ref<Engine::Button> rewardButton;
};

} // namespace Skyhaul
