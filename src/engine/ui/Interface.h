#pragma once

/// What the runtime calls to keep the canvases going.
namespace Engine::Interface {

void RegisterComponents();

/// At the start of a frame: follows the size of the screen and hands out the touches.
void HandleInput();

/// At the end of a frame, before it is drawn.
void UpdateLayout();

} // namespace Engine::Interface
