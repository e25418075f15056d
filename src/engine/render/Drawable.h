#pragma once

#include <cstddef>

namespace Engine {

class DrawList;

/// Anything that puts geometry into the picture. While it is shown, `Draw` is called once for every frame that is
/// really drawn, and never in a run without drawing: it must not change anything that the game can observe.
class Drawable {
public:
    Drawable() = default;
    Drawable(const Drawable&) = delete;
    Drawable& operator=(const Drawable&) = delete;

    virtual void Draw(DrawList& list) = 0;

    /// Calls `Draw` on everything that is shown.
    static void DrawAll(DrawList& list);

protected:
    ~Drawable() { SetShown(false); }

    /// Components pass true from `OnEnable` and false from `OnDisable`.
    void SetShown(bool shown);

private:
    struct Roll;

    Roll* roll = nullptr;
    std::size_t slot = 0;
};

} // namespace Engine
