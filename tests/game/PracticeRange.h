#pragma once

#include "engine/content/Fields.h"
#include "game_support/GameStage.h"
#include "gameplay/character/CharacterBehaviour.h"
#include "gameplay/enemies/BaseEnemyBehaviour.h"
#include "gameplay/weapons/WeaponData.h"

#include <fmt/core.h>

namespace Testing {

/// The game with the hero alone on the lane that leads north from home, and enemies that stand still to be hit.
class PracticeRange : public GameStage {
public:
    static constexpr Engine::Vec3 Stand{0.0f, 0.0f, 3.0f};
    static constexpr int Sturdy = 100000; ///< Health that outlasts any test.

    explicit PracticeRange(const GameSetup& setup = {}) : GameStage(setup) {
        Hero().UnsummonPet();
        PlaceHero(Stand);
    }

    /// Hands the hero the weapon of that tuning file.
    static const Skyhaul::WeaponData& Arm(const std::string& weapon) {
        const auto tuning = Engine::LoadAsset<Skyhaul::WeaponData>("tuning/weapons/" + weapon);
        Hero().SetGun(tuning);
        return *tuning;
    }

    /// An enemy of no zone, so many metres to the right of and ahead of the stand.
    Skyhaul::BaseEnemyBehaviour& Dummy(float right, float ahead, int health = Sturdy) {
        Engine::SceneObject& object = SpawnJson(fmt::format(
            R"({{"template": "templates/enemies/melee", "position": [{}, 0, {}],
                 "components": {{"MeleeEnemy": {{"stats": {{"hp": {}}}}}}}}})",
            Stand.x + right, Stand.z + ahead, health));
        auto& enemy = *object.GetComponent<Skyhaul::BaseEnemyBehaviour>();
        enemy.Initialise(nullptr, 1);
        return enemy;
    }

    static float Wounds(const Skyhaul::BaseEnemyBehaviour& enemy) { return enemy.MaxHealth() - enemy.CurrentHealth(); }

    [[nodiscard]] bool RunUntilHurt(const Skyhaul::BaseEnemyBehaviour& enemy, float withinSeconds = 3.0f) {
        const float before = Wounds(enemy);
        return RunUntil([&] { return Wounds(enemy) > before; }, withinSeconds);
    }
};

} // namespace Testing
