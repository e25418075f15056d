/*
 * Keeps the graphics in per-run state that starts out silent, so `Current` works before `Use`.
 * `Use` destroys the former graphics, and references to them end there.
 */
#include "engine/render/Display.h"

#include "engine/core/PerRun.h"
#include "engine/render/Png.h"

namespace Engine::Display {
namespace {

struct State {
    std::unique_ptr<Graphics> graphics = std::make_unique<SilentGraphics>();
};

} // namespace

Graphics& Current() {
    return *PerRun<State>().graphics;
}

void Use(std::unique_ptr<Graphics> graphics) {
    PerRun<State>().graphics = std::move(graphics);
}

bool CaptureScreen(const std::string& path) {
    return SavePng(Current().Capture(), path);
}

} // namespace Engine::Display
