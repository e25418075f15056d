#pragma once

#include "engine/content/Asset.h"
#include "engine/core/Event.h"
#include "engine/scene/Routine.h"

namespace Engine {
class SceneObject;
class Transform;
} // namespace Engine

namespace Skyhaul {

class GameSettings;
class IPlayerControls;
class LevelsDatabase;
class ZoneManager;

/// Runs the sequence of worlds. The level root and the hero are made once and outlive each of them.
class LevelController {
public:
    static void Initialise(Engine::Asset<GameSettings> levelSettings, IPlayerControls& controls,
                           Engine::Transform& bakerContainer);
    static void SpawnPlayer();

    static void LoadCurrentWorld(); ///< The one that the save file names.
    /// Play starts some frames later, when the world's navigation mesh is ready. Does nothing while one is loaded.
    static void LoadWorld(int index);
    static void UnloadCurrentWorld();
    static Engine::Routine LoadNextWorld();
    static void IncrementSavedWorld();

    static void PlayerExitLevelEvent();
    static void PlayerLevelUpEvent();
    static void BossDefeated();
    static void SetCurrentAchievedEnemyLevel(int level); ///< It never falls.

    static const Skyhaul::LevelsDatabase& LevelsDatabase();
    static const GameSettings& LevelSettings();
    static Engine::SceneObject* LevelRoot();
    static Engine::Transform* BakerContainer();
    static Skyhaul::ZoneManager* ZoneManager(); ///< Null between worlds.
    static bool IsGameplayActive();             ///< True from the start of the first world on.
    static int CurrentAchievedEnemyLevel();     ///< The highest zone level reached in this run.
    static int SavedWorld();                    ///< Counts from 0 and never wraps.
    static bool BossIsDead();
    static std::string CurrentWorldString();

    static inline Engine::Event<> OnPlayerExitLevelEvent;
    static inline Engine::Event<> OnPlayerLevelUpEvent;
    static inline Engine::Event<> OnBossDiedEvent;
};

} // namespace Skyhaul
