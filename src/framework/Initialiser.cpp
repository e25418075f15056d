/*
 * Starts the framework's services from settings that Describe reads. Initialise applies the
 * vibration and screen setup on every call, but creates the tween engine and audio only while no
 * host is set. Each module receives the Initialiser so that it can attach its work to that object.
 */
#include "framework/Initialiser.h"

#include "engine/content/Fields.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Vibration.h"
#include "framework/audio/AudioController.h"
#include "framework/tween/Tween.h"

namespace Orvelle {

void TweenInitModule::Describe(Engine::Fields& fields) {
    fields("easingSettings", easingSettings);
    fields("tweensUpdateCount", tweensUpdateCount, Engine::AtLeast(0));
    fields("tweensFixedUpdateCount", tweensFixedUpdateCount, Engine::AtLeast(0));
    fields("tweensLateUpdateCount", tweensLateUpdateCount, Engine::AtLeast(0));
    fields("enableSystemLogs", enableSystemLogs);
    // Checked here because CreateComponent hands the settings to Ease without a test of its own.
    fields.Check(easingSettings != nullptr, "easing settings");
}

void TweenInitModule::CreateComponent(Initialiser& initialiser) const {
    initialiser.Object().AddComponent<Tween>();
    // The Tween component is added before the static setup runs, and the easing settings follow
    // last.
    Tween::Init(tweensUpdateCount, tweensFixedUpdateCount, tweensLateUpdateCount, enableSystemLogs);
    Ease::Initialise(easingSettings);
}

void AudioControllerInitModule::Describe(Engine::Fields& fields) {
    fields("audioSettings", audioSettings);
    fields("playRandomMusic", playRandomMusic);
}

void AudioControllerInitModule::CreateComponent(Initialiser& initialiser) const {
    AudioController::Init(audioSettings, initialiser.Object());
    // Music is requested only after Init has received the settings and the object.
    if (playRandomMusic) AudioController::PlayRandomMusic();
}

void ScreenSettings::Describe(Engine::Fields& fields) {
    fields("setFrameRateAutomatically", setFrameRateAutomatically);
    fields("defaultFrameRate", defaultFrameRate);
    fields("batterySaveFrameRate", batterySaveFrameRate);
    fields("sleepTimeout", sleepTimeout);
}

void ScreenSettings::Initialise() const {
    Engine::Screen::SetSleepTimeout(sleepTimeout);
    const float refreshRate = Engine::Screen::RefreshRate();
    // A refresh rate of zero or less counts as unknown, and the default rate is used.
    const bool followsDisplay = setFrameRateAutomatically && refreshRate > 0.0f;
    // A display at 59.94 gives 60; otherwise the enumerator's own value is the rate.
    Engine::Application::SetTargetFrameRate(followsDisplay ? Engine::RoundToInt(refreshRate)
                                                           : static_cast<int>(defaultFrameRate));
}

void Initialiser::Describe(Engine::Fields& fields) {
    fields("tweenInitModule", tweenInitModule);
    fields("audioControllerInitModule", audioControllerInitModule);
    fields("screenSettings", screenSettings);
    // Initialise dereferences both modules without testing them.
    fields.Check(tweenInitModule && audioControllerInitModule, "both modules");
}

void Initialiser::Initialise() {
    Engine::Vibration::Initialise();
    screenSettings.Initialise();
    // Later calls, also from another Initialiser, end here with just the screen and vibration
    // settings applied again.
    if (IsInititalized()) return;
    // Set before the modules run, so IsInititalized() is already true while they create their
    // parts.
    host = this;
    tweenInitModule->CreateComponent(*this);
    audioControllerInitModule->CreateComponent(*this);
}

} // namespace Orvelle
