#pragma once

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game_support/GameStage.h"

#include <gmock/gmock.h>

/// What the tests of the vendors share. A vendor is named as its service's object is: "Market".
namespace Testing {

/// Stands on the vendor's pad until its panel is open and at rest.
inline void Visit(GameStage& game, const std::string& vendor) {
    game.PlaceHero(Engine::Zero);
    game.PlaceHero(game.Find(vendor + "Point").GetTransform().Position());
    ASSERT_TRUE(game.RunUntil([&] { return game.TryFind(vendor + "Panel") != nullptr; }, 3.0f)) << vendor;
    game.Run(0.4f);
}

inline std::string TextOf(const std::string& path) {
    return Stage::Find<Engine::Text>(path).GetText();
}

/// Whether the button is shown, interactable and uncovered.
inline bool CanTap(const std::string& path) {
    return Stage::TryFind(path) && Stage::Find<Engine::Button>(path).IsReachable();
}

inline bool TraderShows(GameStage& game, const std::string& vendor, const char* state) {
    auto& trader = game.Find<Engine::Animator>(vendor + "Point/Trader");
    return game.RunUntil([&] { return trader.IsInState(state); }, 0.5f);
}

} // namespace Testing
