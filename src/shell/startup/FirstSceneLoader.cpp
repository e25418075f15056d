/*
 * Runs the launch from behind the loading overlay. OnCreate starts the social service and shows
 * the overlay, OnStart starts the advert mediation, and its completion event starts the routine
 * that does the rest. That routine waits for the adverts to be ready, starts analytics, runs the
 * steps of GameController from a table and then removes the overlay. Loading mode stays on until
 * the nav mesh is calculated or the loader is destroyed.
 */
#include "shell/startup/FirstSceneLoader.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "monetisation/ads/AdsManager.h"
#include "monetisation/services/AnalyticsManager.h"
#include "monetisation/services/OutsideServices.h"
#include "monetisation/services/SocialService.h"
#include "shell/levels/NavMeshController.h"
#include "shell/startup/GameController.h"

namespace Skyhaul {
namespace {

using BrevantaAds::AdsManager;
using BrevantaAnalytics::AnalyticsManager;

// A start-up method of GameController and the text shown for it. Being a member pointer, it needs
// the controller to be invoked on.
struct LoadingStep {
    void (GameController::*operation)();
    const char* text;
};

// The order here is the order of execution, and later steps use what earlier ones set up: the
// wallet in InitialiseGameplay, for example, reads the cache that InitialiseSaveAndTraining opens.
// The slider's share per step follows from the table's length.
constexpr std::array<LoadingStep, 8> Steps{{
    {&GameController::InitialiseSaveAndTraining, "Waking up the save elves..."},
    {&GameController::InitialiseModules, "Convincing modules to cooperate..."},
    {&GameController::InitialiseUI, "Polishing buttons for extra clickiness..."},
    {&GameController::InitialiseGameplay, "Assembling the player like flat-pack furniture..."},
    {&GameController::InitialiseVendors, "Negotiating deals with virtual merchants..."},
    {&GameController::InitialiseTemporaryItems, "Hiding temporary treasures in plain sight..."},
    {&GameController::InitialiseLevel, "Summoning worlds and creatures..."},
    {&GameController::InitialiseSdk, "Whispering to third-party SDKs..."},
}};

/// The overlay's large pictures, in the frame that it goes and so before the world is first drawn: the two together
/// would make the game's peak of memory. Any other picture that nothing shows or holds goes too, to be read again
/// when next wanted.
void ReleasePictures(Engine::SceneObject& overlay) {
    // The images must let go of their sprites first, or these would still be in use when the
    // unused ones are released.
    for (Engine::Image* image : overlay.GetComponentsInChildren<Engine::Image>(true)) image->SetSprite(nullptr);
    Engine::ReleaseUnusedAssets<Engine::Sprite>();
    Engine::ReleaseUnusedAssets<Engine::Texture>();
}

} // namespace

void FirstSceneLoader::Describe(Engine::Fields& fields) {
    fields("firstLoading", firstLoading);
    fields("loadingSlider", loadingSlider);
    fields("loadingText", loadingText);
    fields("gameController", gameController);
}

void FirstSceneLoader::OnCreate() {
    Engine::Application::SetLoading(true); // Each step waits for a frame, not for the frame rate's next turn.
    StartSocialService();
    firstLoading->SetActive(true);
    loadingSlider->SetValue(0.0f);
    loadingText->SetText("Tips: ZZ-zz-zz...");
}

void FirstSceneLoader::OnStart() {
    // Subscribes before starting, so that a completion raised during InitMediation itself is not
    // missed.
    AdsManager::Instance().OnAdsManagerInitialized.Add(this, &FirstSceneLoader::OnAdsManagerInitialized);
    AdsManager::Instance().InitMediation();
}

void FirstSceneLoader::OnDestroy() {
    // Ends loading mode also when the loader goes before its routine has reached the end.
    Engine::Application::SetLoading(false);
}

void FirstSceneLoader::StartSocialService() {
    SocialService& social = *OutsideServices::Current().social;
    if (social.IsInitialised()) return social.ActivateApp();
    const auto onComplete = [&social] {
        // Asked again because completion alone does not mean success. A failure is logged and the
        // launch goes on, as nothing in it waits for this service.
        if (social.IsInitialised()) return social.ActivateApp();
        Engine::Log::Warning("The social-network service failed to initialise.");
    };
    // A scale of 0 halts game time while the service hides the game, and 1 lets it run again.
    const auto onVisibilityChanged = [](bool isGameShown) { Engine::Time::SetScale(isGameShown ? 1.0f : 0.0f); };
    social.Initialise({this, onComplete}, {this, onVisibilityChanged});
}

void FirstSceneLoader::OnAdsManagerInitialized() {
    // Dropping the listener keeps a second event from starting a second routine, which would run
    // the steps twice.
    if (AdsManager::Exist()) AdsManager::Instance().OnAdsManagerInitialized.RemoveAll(this);
    StartRoutine(LoadMainSceneWithProgress());
}

Engine::Routine FirstSceneLoader::LoadMainSceneWithProgress() {
    while (!AdsManager::Ready()) co_await Engine::NextFrame();
    AnalyticsManager::Instance().Init();
    AnalyticsManager::Instance().SubscribeToAdsManager();
    // Sets GameController's instance. Until then SecondVersion and AdBlock answer false whatever
    // the configuration says, so it has to come before the steps.
    gameController->Initialise();

    float progress = 0.0f;
    for (const LoadingStep& step : Steps) {
        loadingText->SetText(step.text);
        std::invoke(step.operation, *gameController);
        // Gives the overlay a frame between steps, as each step blocks the one it runs in.
        co_await Engine::NextFrame();
        // Eight steps add 0.125 each, so the slider ends at exactly 1.
        progress += 1.0f / Steps.size();
        loadingSlider->SetValue(progress);
    }
    // Leaves the full bar on screen for a frame before the overlay goes.
    co_await Engine::NextFrame();
    ReleasePictures(*firstLoading);
    firstLoading->Destroy();
    // Launch timing watches for this line: the first frame with the overlay gone and the hero free to walk.
    do {
        // Waits at least one frame even if the nav mesh is already calculated, so the overlay's
        // removal has taken effect before loading mode ends.
        co_await Engine::NextFrame();
    } while (!NavMeshController::IsNavMeshCalculated());
    Engine::Application::SetLoading(false);
    Engine::Log::Info("Ready to play.");
}

} // namespace Skyhaul
