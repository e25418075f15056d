#pragma once

namespace Skyhaul {

/// Makes every component of the framework and the game known to templates.
void RegisterComponents();

/// Builds the game in the empty scene of a running engine. Throws `Engine::ContentError`.
void StartGame();

} // namespace Skyhaul
