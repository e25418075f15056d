// The least that a window costs: opens a portrait OpenGL ES 3.0 window as the game does, clears it, shows it once and
// ends. Launch timing weighs the game's start against this.

#include <GLES3/gl3.h>
#include <SDL.h>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int Width = 540;
constexpr int Height = 960;

int Fail(const char* what) {
    std::fprintf(stderr, "bare_window: %s: %s\n", what, SDL_GetError());
    SDL_Quit();
    return EXIT_FAILURE;
}

} // namespace

int main(int /*count*/, char** /*words*/) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return Fail("there is no display");
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Window* window = SDL_CreateWindow("Bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Width, Height,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
    if (!window) return Fail("no window");
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) return Fail("no OpenGL ES 3.0 context");

    glClearColor(0.2f, 0.4f, 0.8f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    glFinish();
    std::puts("First frame shown.");
    std::fflush(stdout);

    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return EXIT_SUCCESS;
}
