#pragma once

#include "game_support/GameStage.h"
#include "gameplay/character/CharacterBehaviour.h"
#include "gameplay/enemies/BaseEnemyBehaviour.h"
#include "shell/levels/LevelController.h"

namespace Testing {

/// The first island without its own enemies, and on it a hero who does no harm and heals after every frame.
class EnemyArena : public GameStage {
public:
    using Enemy = Skyhaul::BaseEnemyBehaviour;
    static constexpr Engine::Vec3 Middle{0.0f, 0.0f, 30.0f};

    explicit EnemyArena(const GameSetup& setup = {}) : GameStage(setup) {
        for (Enemy* native : Skyhaul::LevelController::LevelRoot()->GetComponentsInChildren<Enemy>()) {
            native->Object().SetActive(false);
        }
        Skyhaul::CharacterBehaviour::SetNoDamage(true);
        PlaceHero(Middle);
    }

    /// An enemy of that template, awake and `metres` up the screen from the hero.
    Enemy& Summon(const std::string& kind, float metres = 6.0f) {
        Enemy& enemy = *Spawn("templates/enemies/" + kind).GetComponent<Enemy>();
        enemy.GetTransform().SetPosition(HeroPosition() + Engine::Forward * metres);
        enemy.Initialise(nullptr, 0);
        enemy.SetActive();
        return enemy;
    }

    /// Hits it from the hero's side for that share of its full health.
    static void Wound(Enemy& enemy, float share) {
        const Engine::Vec3 direction = Engine::Normalized(enemy.GetTransform().Position() - HeroPosition());
        enemy.TakeDamage(enemy.MaxHealth() * share, enemy.MidPosition() - direction * 0.5f, direction, true, true);
    }

    /// Runs for that long, and counts the frames in which the hero was hurt.
    int CountHits(float seconds, const std::function<void()>& eachFrame = {}) {
        int hits = 0;
        for (int frame = 0; frame < Engine::RoundToInt(seconds * 60.0f); ++frame) {
            Hero().RestoreHealth(false);
            if (eachFrame) eachFrame();
            Step();
            hits += Hero().FullHealth() ? 0 : 1;
        }
        return hits;
    }

    bool WaitFor(std::string_view prefix) {
        return RunUntil([&] { return FindCopy(prefix) != nullptr; }, 8.0f);
    }

    /// An active object whose name begins so, as the names of pooled copies do; null when there is none.
    static Engine::SceneObject* FindCopy(std::string_view prefix) {
        for (const auto& object : Engine::Scene::Current().Objects()) {
            if (object->IsActiveInHierarchy() && object->Name().starts_with(prefix)) return object.get();
        }
        return nullptr;
    }
};

} // namespace Testing
