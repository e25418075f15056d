/*
 * Rotates the object each frame in which its renderer reports itself visible, and skips the work
 * otherwise. OnStart fills in the main camera, so CameraController must have been created by then.
 */
#include "shell/camera/FaceCameraWhenVisible.h"

#include "engine/content/Fields.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "shell/camera/CameraController.h"

namespace Skyhaul {

void FaceCameraWhenVisible::Describe(Engine::Fields& fields) {
    fields("renderer", renderer);
    fields("cameraTransform", cameraTransform);
}

void FaceCameraWhenVisible::OnStart() {
    if (!cameraTransform) cameraTransform = &CameraController::MainCamera()->GetTransform();
}

void FaceCameraWhenVisible::Update() {
    if (!renderer->IsVisible()) return;
    // The direction runs from the camera to the object, not back.
    GetTransform().SetRotation(Engine::LookRotation(GetTransform().Position() - cameraTransform->Position()));
}

} // namespace Skyhaul
