/*
 * Brings up SDL's video subsystem, a window and its OpenGL ES context, in that order, and takes
 * them down in reverse. Hints are set before the subsystem starts and context attributes before
 * the window is created, because SDL reads them at those moments. A step that fails in the
 * constructor goes through `Fail`, which releases what exists so far and throws.
 */
#include "engine/platform/Window.h"

#include <SDL.h>

#include <stdexcept>
#include <string_view>

namespace Engine {
namespace {

void RequestGles3() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0); // The renderer brings its own.
}

/// Without a display SDL settles for its offscreen driver, where the game would run unseen.
bool FellBackToOffscreen() {
    // A driver that was asked for by hint, as the offscreen kind does, or by SDL's environment
    // variable is no fallback.
    return std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen" && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

} // namespace

Window::Window(Kind kind, const std::string& title, glm::ivec2 size) {
    if (kind == Kind::Offscreen) {
        // The override priority makes this win over a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1"); // Nobody would poll for the quit event.
    }
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
    if (FellBackToOffscreen()) {
        // SDL itself succeeded here and has no error to tell, so this supplies the text that
        // `Fail` puts in brackets.
        SDL_SetError("neither X11 nor Wayland answers");
        Fail("There is no display to open a window on");
    }

    RequestGles3();
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                              SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window) context = SDL_GL_CreateContext(window);
    if (!context) Fail("The graphics driver does not offer OpenGL ES 3.0");
    SDL_SetWindowMinimumSize(window, PortraitSize.x / 3, PortraitSize.y / 3);
    SDL_GL_SetSwapInterval(1);
}

Window::~Window() {
    Close();
}

glm::ivec2 Window::PixelSize() const {
    glm::ivec2 size{};
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    return size;
}

float Window::RefreshRate() const {
    SDL_DisplayMode mode{};
    if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode) != 0) return 0.0f;
    return static_cast<float>(mode.refresh_rate);
}

void Window::SetIcon(const void* pixels, glm::ivec2 size) {
    // The surface borrows the caller's pixels, at four bytes each, so a row of 64 takes 256. SDL
    // keeps its own copy for the icon, so the surface can go at once.
    SDL_Surface* const icon = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<void*>(pixels), size.x, size.y, 32,
                                                                 size.x * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

void Window::Present() {
    SDL_GL_SwapWindow(window);
}

void Window::Fail(const std::string& problem) {
    // The error text is copied first, because the calls in `Close` may replace it. `Close` is
    // needed here since a constructor that throws never gets its destructor run.
    const std::string message = problem + " (" + SDL_GetError() + ").";
    Close();
    throw std::runtime_error(message);
}

void Window::Close() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace Engine
