/*
 * Takes the player from world to world, with everything it remembers held in one per-run
 * LevelState. Initialise comes first, then SpawnPlayer, then LoadCurrentWorld, since each uses
 * what the one before has stored. LoadWorld places the level under the level root and asks for a
 * navigation mesh, and OnGameStarted runs as the callback of that rebuild. LoadNextWorld unloads,
 * waits for the old scenery to go, and loads the world that the save names.
 */
#include "shell/levels/LevelController.h"

#include "engine/animation/Model.h"
#include "engine/content/Fields.h"
#include "engine/content/Template.h"
#include "engine/core/PerRun.h"
#include "engine/platform/Application.h"
#include "engine/render/Mesh.h"
#include "framework/tween/Tween.h"
#include "framework/utilities/CoreExtensions.h"
#include "framework/utilities/UtilityExtensions.h"
#include "gameplay/character/CharacterBehaviour.h"
#include "gameplay/zones/ZoneManager.h"
#include "monetisation/services/AnalyticsManager.h"
#include "progression/chests/ChestMaster.h"
#include "progression/vendors/Armory.h"
#include "progression/vendors/Market.h"
#include "progression/vendors/PetShop.h"
#include "shell/camera/CameraController.h"
#include "shell/levels/DifficultyController.h"
#include "shell/levels/GameSettings.h"
#include "shell/levels/NavMeshController.h"
#include "shell/save/SaveController.h"

#include <algorithm>
#include <limits>

namespace Skyhaul {
namespace {

using BrevantaAnalytics::AnalyticsManager;

constexpr std::string_view WorldKey = "LevelController.World";
constexpr Engine::Vec3 playerSpawnPoint = Engine::Zero;

/// The models that nothing holds, the old world's scenery among them, then the meshes that only they held. Those still
/// wanted are read again when next used.
void ReleaseUnusedModels() {
    Engine::ReleaseUnusedAssets<Engine::Model>();
    Engine::ReleaseUnusedAssets<Engine::Mesh>();
    Engine::Application::ReleaseFreedMemory();
}

struct LevelState {
    Engine::Asset<GameSettings> levelSettings;
    // Borrowed from the caller of Initialise, so it has to live at least until SpawnPlayer hands
    // it to the hero.
    IPlayerControls* controls = nullptr;
    Engine::Ref<Engine::Transform> bakerContainer;
    Engine::Ref<Engine::SceneObject> levelRoot;
    Engine::Ref<Engine::SceneObject> playerObject;
    Engine::Ref<CharacterBehaviour> characterBehaviour;
    Engine::Ref<ZoneManager> zoneManager;
    bool isWorldLoaded = false;
    bool isGameplayActive = false;
    // Cleared when the world is unloaded.
    bool bossIsDead = false;
    // Unloading a world does not reset it, so it carries over to the next.
    int currentAchievedEnemyLevel = 0;
    int savedWorld = 0;
    Engine::DateTime _startTime;
};

LevelState& State() {
    return Engine::PerRun<LevelState>();
}

// Activates the hero at once if the mesh is ready, as it is when OnGameStarted runs as a rebuild's
// callback; otherwise the activation waits for another rebuild.
void StartGameplay(CharacterBehaviour& hero) {
    if (NavMeshController::IsNavMeshCalculated()) return hero.Activate(true);
    NavMeshController::RecalculateNavMesh({&hero, [&hero] { hero.Activate(true); }});
}

void OnGameStarted() {
    CharacterBehaviour& hero = *State().characterBehaviour;
    State().isGameplayActive = true;
    CameraController::EnableCamera(CameraType::GAME);
    hero.SetPosition(playerSpawnPoint);
    PetShop::Instance()->CreatePet();
    const auto finishSetUp = [&hero] {
        hero.ActivateTraining();
        hero.ActivateAgent();
        hero.Activate(true);
    };
    // Put off by a frame, so it runs after StartGameplay below; with the mesh ready the hero is
    // therefore activated now and once more after its training and agent.
    Orvelle::Tween::NextFrame({&hero, finishSetUp});
    StartGameplay(hero);
    AnalyticsManager::CustomEvent("level_start", {{"level_name", LevelController::CurrentWorldString()}}, true);
    // The start of the time that PlayerExitLevelEvent reports.
    State()._startTime = Engine::Calendar::Now();
}

} // namespace

void LevelController::Initialise(Engine::Asset<GameSettings> levelSettings, IPlayerControls& controls,
                                 Engine::Transform& bakerContainer) {
    LevelState& state = State();
    // Stored before anything else, because LevelSettings() and LevelsDatabase() below dereference
    // it.
    state.levelSettings = std::move(levelSettings);
    state.controls = &controls;
    state.bakerContainer = &bakerContainer;
    LevelSettings().Initialise();
    LevelsDatabase().Initialise();

    state.levelRoot = &Engine::SceneObject::Create("[LEVEL]");
    Orvelle::ResetGlobal(state.levelRoot->GetTransform()).SetParent(&bakerContainer);
    NavMeshController::Initialise(*state.levelRoot, LevelSettings().NavMeshData());
    // The world's models are read while the steps before it run. The index is taken without its limits, so as to warn
    // only once of one out of them; one below the first falls back to it.
    LevelsDatabase().GetWorld(std::max(SaveController::Instance()->LoadData(WorldKey, 0), 0)).ReadModelsAhead();
}

void LevelController::SpawnPlayer() {
    LevelState& state = State();
    // The hero goes under the baker container and not under the world's own object, so destroying
    // a world leaves it alive.
    state.playerObject = &LevelSettings().PlayerPrefab().Instantiate(state.bakerContainer);
    state.playerObject->SetName("[CHARACTER]");
    state.characterBehaviour = state.playerObject->GetComponent<CharacterBehaviour>();
    state.characterBehaviour->Initialise(*state.controls);
    Armory::Instance()->LoadUpgrades();
    ChestMaster::Instance()->LoadEquipment();
    Market::Instance()->LoadUpgrades();
}

void LevelController::LoadCurrentWorld() {
    // The lower limit keeps negative indexes out. savedWorld is set before loading because
    // CurrentWorldString takes the name for the analytics from it, not from the index given to
    // LoadWorld.
    State().savedWorld = SaveController::Instance()->LoadData(WorldKey, 0, 0, std::numeric_limits<int>::max());
    LoadWorld(State().savedWorld);
}

void LevelController::LoadWorld(int index) {
    LevelState& state = State();
    if (std::exchange(state.isWorldLoaded, true)) return;
    // Takes the index before GetWorld wraps it: with three worlds, index 5 plays the third one
    // again but at the difficulty of the table's last row.
    DifficultyController::SetCurrentWorldDifficulty(index);

    state.characterBehaviour->SetPosition(playerSpawnPoint);
    state.characterBehaviour->Reload(true);
    // Has to be repeated for each world, because Reset empties the queue of agents. Queued before
    // the rebuild is requested, the hero hears of the new mesh before OnGameStarted runs.
    NavMeshController::InvokeOrSubscribe(*state.characterBehaviour);

    const Engine::Template& level = LevelsDatabase().GetWorld(index).LevelPrefab();
    state.zoneManager = level.Instantiate(&state.levelRoot->GetTransform()).GetComponent<Skyhaul::ZoneManager>();
    state.zoneManager->InitialiseZonesBasedOnGameVersion();
    NavMeshController::RecalculateNavMesh(OnGameStarted);
}

void LevelController::UnloadCurrentWorld() {
    LevelState& state = State();
    // The flag is cleared even if there is no zone manager, so a later LoadWorld is not turned
    // away.
    if (!std::exchange(state.isWorldLoaded, false) || !state.zoneManager) return;
    state.bossIsDead = false;
    // Comes before the world is destroyed, so that a rebuild still running for it cannot call
    // OnGameStarted afterwards.
    NavMeshController::Reset();
    state.zoneManager->Object().Destroy();
    state.zoneManager = nullptr;
}

Engine::Routine LevelController::LoadNextWorld() {
    // Taken before unloading, which sets zoneManager to null. The loop below ends once this
    // reference reads null, that is, when the object is really gone; without a world it still
    // waits one frame.
    const Engine::Ref<Engine::SceneObject> leaving = State().zoneManager ? &State().zoneManager->Object() : nullptr;
    UnloadCurrentWorld();
    do {
        co_await Engine::NextFrame(); // Asked for between frames, the old world goes at the end of the next.
    } while (leaving);
    // Has to stand between the two worlds: earlier, the old scenery would still hold its models,
    // and later, both worlds would be in memory together.
    ReleaseUnusedModels();
    // Reads the index from the save again, so the same world is played once more unless
    // IncrementSavedWorld was called before.
    LoadCurrentWorld();
    CameraController::SetMainTarget(&State().playerObject->GetTransform());
}

void LevelController::IncrementSavedWorld() {
    // The sum is made in double, which holds the largest int plus one exactly, so the addition
    // itself cannot overflow.
    State().savedWorld = Engine::TruncateToInt(State().savedWorld + 1.0);
    SaveController::Instance()->SaveData(WorldKey, State().savedWorld);
}

void LevelController::PlayerExitLevelEvent() {
    // Raised before the time and the world's name are read for the report below.
    OnPlayerExitLevelEvent.Raise();
    const std::string time = Orvelle::TimeFormat(Engine::Calendar::Now() - State()._startTime);
    AnalyticsManager::CustomEvent("level_finish",
                                  {{"level_name", CurrentWorldString()}, {"result", "win"}, {"time", time}}, true);
}

void LevelController::PlayerLevelUpEvent() {
    OnPlayerLevelUpEvent.Raise();
}

void LevelController::BossDefeated() {
    // Set before the event is raised, so that listeners already find BossIsDead() true.
    State().bossIsDead = true;
    OnBossDiedEvent.Raise();
}

void LevelController::SetCurrentAchievedEnemyLevel(int level) {
    // After 7, a call with 4 leaves 7.
    State().currentAchievedEnemyLevel = std::max(State().currentAchievedEnemyLevel, level);
}

const LevelsDatabase& LevelController::LevelsDatabase() {
    return LevelSettings().LevelsDatabase();
}

const GameSettings& LevelController::LevelSettings() {
    return *State().levelSettings;
}

Engine::SceneObject* LevelController::LevelRoot() {
    return State().levelRoot;
}

Engine::Transform* LevelController::BakerContainer() {
    return State().bakerContainer;
}

ZoneManager* LevelController::ZoneManager() {
    return State().zoneManager;
}

bool LevelController::IsGameplayActive() {
    return State().isGameplayActive;
}

int LevelController::CurrentAchievedEnemyLevel() {
    return State().currentAchievedEnemyLevel;
}

int LevelController::SavedWorld() {
    return State().savedWorld;
}

bool LevelController::BossIsDead() {
    return State().bossIsDead;
}

std::string LevelController::CurrentWorldString() {
    // Players' numbers start at 1, so saved index 0 gives "World 1". Widening to 64 bits keeps the
    // addition from overflowing at the largest int.
    return fmt::format("World {}", std::int64_t{State().savedWorld} + 1);
}

} // namespace Skyhaul
