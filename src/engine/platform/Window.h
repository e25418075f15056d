#pragma once

#include <glm/vec2.hpp>

#include <string>

struct SDL_Window;

namespace Engine {

/// A window with a current OpenGL ES 3.0 context. Throws std::runtime_error, saying what is missing, if there can be
/// none.
class Window {
public:
    enum class Kind {
        OnScreen,
        Offscreen, ///< Needs no display.
    };

    /// The size that a window opens with, in pixels.
    static constexpr glm::ivec2 PortraitSize{540, 960};

    Window(Kind kind, const std::string& title, glm::ivec2 size = PortraitSize);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    glm::ivec2 PixelSize() const;
    float RefreshRate() const; ///< Hertz, or 0 when unknown.

    /// Takes rows of red, green, blue and alpha bytes, the top row first.
    void SetIcon(const void* pixels, glm::ivec2 size);

    /// Shows what was drawn.
    void Present();

private:
    [[noreturn]] void Fail(const std::string& problem);
    void Close();

    SDL_Window* window = nullptr;
    void* context = nullptr;
};

} // namespace Engine
