/*
 * Polls four keys every frame and acts on the frame in which one goes down, logging the outcome.
 * Screenshots go to the application's data folder under a name made from the current time.
 */
#include "shell/developer/FPS.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Calendar.h"
#include "engine/platform/Input.h"
#include "engine/render/Display.h"
#include "engine/scene/Time.h"
#include "engine/services/Preferences.h"

namespace Skyhaul {

using namespace Engine;

namespace {

void TakeScreenshot() {
    const std::string file = "screen_" + ToFileStamp(Calendar::Now()) + ".png";
    if (Display::CaptureScreen(Application::DataFolder() + file)) {
        Log::Info("{}", file);
    } else {
        Log::Error("{} could not be written.", file);
    }
}

} // namespace

void FPS::Update() {
    if (Input::KeyDown(Key::Q)) TakeScreenshot();
    // The keys are tested independently: if W and E go down in the same frame, E comes later and
    // time runs.
    if (Input::KeyDown(Key::W)) {
        Time::SetScale(0.0f);
        Log::Info("timeScale 0");
    }
    if (Input::KeyDown(Key::E)) {
        Time::SetScale(1.0f);
        Log::Info("timeScale 1");
    }
    if (Input::KeyDown(Key::R)) {
        Preferences::DeleteAll();
        Log::Info("DELETE SAVE");
    }
}

} // namespace Skyhaul
