#pragma once

namespace Engine {

/// For the runtime.
namespace Navigation {

/// In a repeatable run a rebuilt mesh arrives a fixed number of frames after it was asked for, even if that frame has
/// to wait for the worker. Otherwise it arrives when it is ready.
void SetRepeatable(bool repeatable);
/// At the start of a frame: outside a repeatable run, takes in a mesh that is ready by then, so that the frame's
/// updates see it rather than the next frame's.
void TakeReadyMesh();
/// Takes in a finished mesh and moves the agents.
void Update();

} // namespace Navigation

void RegisterNavigationComponents();

} // namespace Engine
