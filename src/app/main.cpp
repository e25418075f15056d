#include "app/Game.h"
#include "engine/Runtime.h"
#include "engine/animation/ModelsAhead.h"
#include "engine/audio/AudioDevice.h"
#include "engine/content/ContentFiles.h"
#include "engine/platform/Application.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/render/Graphics.h"
#include "engine/render/PicturesAhead.h"
#include "engine/render/Png.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <future>
#include <random>

namespace {

void ShowIcon(Engine::Window& window) {
    const std::string file = "sprites/ui/window_icon.png";
    const std::optional<Engine::Bitmap> icon = Engine::DecodePng(Engine::ContentFiles::Read(file));
    if (!icon) throw Engine::ContentError(file, "the picture is cut short, damaged or not a PNG");
    window.SetIcon(icon->pixels.data(), {icon->width, icon->height});
}

void Play() {
    Engine::Application::ReturnLargeBlocksAtOnce();
    Engine::ChooseSoundServers();
    const std::string content = Engine::Application::FindContentFolder();
    // While the window opens and the first scene is built. A world's scenery is read as the world starts.
    const Engine::ModelsAhead models(content, "models/worlds");
    const Engine::PicturesAhead pictures(content, {"sprites/ui/loading.png", "sprites/ui/logo.png"}); // The overlay's.
    // On a worker while the window opens. What other libraries write to the error stream meanwhile is lost with the
    // sound drivers' chatter.
    std::future<std::unique_ptr<Engine::AudioDevice>> opening = std::async(std::launch::async, Engine::OpenAudioDevice);
    Engine::SdlPlatform platform("Skyhaul", "skyhaul");
    const std::unique_ptr<Engine::AudioDevice> audio = opening.get();
    Engine::Runtime runtime({.contentFolder = content,
                             .seed = std::random_device()(),
                             .platform = &platform,
                             .audio = audio.get(),
                             .makeGraphics = Engine::MakeGlGraphics,
                             .repeatable = false});
    ShowIcon(platform.GetWindow());
    Skyhaul::StartGame();
    Engine::Application::ReleaseFreedMemory(); // What building the first scene and reading the models took for a while.
    while (runtime.RunFrame()) {
    }
}

} // namespace

int main(int argumentCount, char** /*arguments*/) {
    if (argumentCount > 1) {
        std::fputs("Skyhaul takes no arguments.\n", stderr);
        return EXIT_FAILURE;
    }
    try {
        Play();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Skyhaul cannot go on. %s\n", error.what());
        return EXIT_FAILURE;
    }
}
