#pragma once

#include "engine/render/Graphics.h"

#include <string>

/// The graphics that this run draws with: silent until it is given others.
namespace Engine::Display {

Graphics& Current();
void Use(std::unique_ptr<Graphics> graphics);

/// Writes the scene as it stands to a PNG file. False when nothing is drawn or the file cannot be written.
[[nodiscard]] bool CaptureScreen(const std::string& path);

} // namespace Engine::Display
