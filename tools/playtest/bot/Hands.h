#pragma once

#include "engine/core/Math.h"

#include <optional>

namespace Engine {
class Button;
}
namespace Testing {
class GameStage;
}

namespace Playtest {

/// The player bot's only way to act: a thumb on the joystick and a finger for buttons. It never runs a frame.
class Hands {
public:
    explicit Hands(Testing::GameStage& game) : game(game) {}

    void SteerTowards(const Engine::Vec3& goal);
    void Steer(const Engine::Vec3& direction);
    void LetGo();

    /// Presses it if it is there, enabled and uncovered, and says whether it was.
    bool Tap(const Engine::Button* button);
    /// Ends the last tap.
    void LiftFinger();

private:
    Testing::GameStage& game;
    std::optional<Engine::Vec2> fingerAt;
};

} // namespace Playtest
