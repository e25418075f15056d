#include "shell/camera/CameraController.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/rig/CameraBrain.h"
#include "engine/scene/Time.h"
#include "gameplay/enemies/BaseEnemyBehaviour.h"

#include <algorithm>

namespace Skyhaul {
namespace {

void Aim(Engine::VirtualCamera& camera, Engine::Transform& target) {
    camera.SetFollow(&target);
    camera.SetLookAt(&target);
}

} // namespace

void CameraController::Describe(Engine::Fields& fields) {
    fields("cameraBrain", cameraBrain);
    fields("firstCamera", firstCamera);
    fields("virtualCameras", virtualCameras);
    fields("cameraShiftEnabled", cameraShiftEnabled);
    fields("forwardX", forwardX);
    fields("forwardZ", forwardZ);
    fields("forwardLerpMultiplier", forwardLerpMultiplier, Engine::AtLeast(0));
    fields("enemyShiftX", enemyShiftX);
    fields("enemyShiftZ", enemyShiftZ);
    fields("enemyShiftLerpMultiplier", enemyShiftLerpMultiplier, Engine::AtLeast(0));
    fields("maxZPosition", maxZPosition);
    // The link map keeps one index for each type, so with two entries of the same type only the
    // later one could be found.
    for (const VirtualCameraCase& entry : virtualCameras) {
        fields.Check(std::ranges::count(virtualCameras, entry.CameraType(), &VirtualCameraCase::CameraType) == 1,
                     "one virtual camera for each type");
    }
}

void CameraController::OnCreate() {
    instance = this;
    _mainCamera = GetComponent<Engine::Camera>();
    // The map has to be filled before EnableCamera runs below, because that looks its camera up
    // here through `instance`.
    for (std::size_t index = 0; index < virtualCameras.size(); ++index) {
        virtualCameras[index].Initialise();
        _virtualCamerasLink[virtualCameras[index].CameraType()] = index;
    }
    cameraBrain->SetEnabled(false);
    EnableCamera(firstCamera);
    _internalTarget = &Engine::SceneObject::Create("[Internal Camera Target]").GetTransform();
}

void CameraController::EnableCamera(CameraType cameraType) {
    VirtualCameraCase& chosen = GetCamera(cameraType);
    // Compared by address: the pointer refers to an element of `virtualCameras`, so the vector
    // must not be resized after OnCreate.
    if (instance->_activeVirtualCamera == &chosen) return;
    for (VirtualCameraCase& entry : instance->virtualCameras) entry.VirtualCamera().SetPriority(INACTIVE_PRIORITY);
    chosen.VirtualCamera().SetPriority(ACTIVE_PRIORITY);
    instance->_activeVirtualCamera = &chosen;
}

void CameraController::EnableCameraWithTransform(CameraType cameraType, Engine::Transform& target) {
    if (!instance) return Engine::Log::Error("CameraController не инициализирован.");
    // Tested first because GetCamera looks the type up with `at`, which throws for a missing key.
    if (!instance->_virtualCamerasLink.contains(cameraType)) {
        return Engine::Log::Error("{} не добавлен в _virtualCamerasLink. Убедитесь, что виртуальная камера настроена.",
                                  Engine::NameOf(cameraType));
    }
    Engine::VirtualCamera& camera = GetCamera(cameraType).VirtualCamera();
    camera.GetTransform().SetPositionAndRotation(target.Position(), target.Rotation());
    // From here this camera follows `target` itself, without shift or z limit, until SetMainTarget
    // aims it at the internal target again.
    Aim(camera, target);
    EnableCamera(cameraType);
}

void CameraController::SetMainTarget(Engine::Transform* target) {
    instance->_mainTarget = target;
    if (!target) return;
    InternalTarget()->SetPosition(target->Position());
    Engine::CameraBrain& brain = *instance->cameraBrain;
    // The brain is off while the cameras change target and its own transform jumps, so that it
    // resumes at the new place instead of travelling there.
    brain.SetEnabled(false);
    for (VirtualCameraCase& entry : instance->virtualCameras) Aim(entry.VirtualCamera(), *InternalTarget());
    brain.GetTransform().SetPosition(target->Position());
    brain.SetEnabled(true);
}

void CameraController::SetEnemyTarget(BaseEnemyBehaviour* enemy) {
    instance->_targetEnemy = enemy;
}

VirtualCameraCase& CameraController::GetCamera(CameraType cameraType) {
    return instance->virtualCameras[instance->_virtualCamerasLink.at(cameraType)];
}

Engine::Camera* CameraController::MainCamera() {
    return instance ? instance->_mainCamera.Get() : nullptr;
}

Engine::Transform* CameraController::MainTarget() {
    return instance ? instance->_mainTarget.Get() : nullptr;
}

VirtualCameraCase* CameraController::ActiveVirtualCamera() {
    return instance ? instance->_activeVirtualCamera : nullptr;
}

Engine::Transform* CameraController::InternalTarget() {
    return instance ? instance->_internalTarget.Get() : nullptr;
}

void CameraController::LateUpdate() {
    if (!_mainTarget) return;
    Engine::Vec3 position = _mainTarget->Position();
    if (cameraShiftEnabled) position += AdvanceShift();
    // Limited after the shift is added, so the look-ahead cannot carry the target past the edge:
    // with a limit of 200, a z of 203 becomes 200.
    if (_activeVirtualCamera->CameraType() == CameraType::GAME) position.z = std::min(position.z, maxZPosition);
    _internalTarget->SetPosition(position);
}

Engine::Vec3 CameraController::AdvanceShift() {
    const Engine::Vec3 ahead = _mainTarget->Forward() * Engine::Vec3(forwardX, 0.0f, forwardZ);
    // Closes a share of the remaining gap each frame: a multiplier of 4 and a frame of 0.02 s give
    // 0.08, so 8 percent.
    _forward = Engine::Lerp(_forward, ahead, Engine::Time::Delta() * forwardLerpMultiplier);

    const Engine::Vec3 toEnemy =
        _targetEnemy ? _targetEnemy->GetTransform().Position() - _mainTarget->Position() : Engine::Zero;
    // Only the direction counts, not the distance: an enemy at an offset of (3, 0, 4) gives (0.6,
    // 0, 0.8) before the scaling for each axis.
    const Engine::Vec3 shift = Engine::Normalized(toEnemy) * Engine::Vec3(enemyShiftX, 1.0f, enemyShiftZ);
    _enemyDirection = Engine::Lerp(_enemyDirection, shift, Engine::Time::Delta() * enemyShiftLerpMultiplier);
    return _forward + _enemyDirection;
}

} // namespace Skyhaul
