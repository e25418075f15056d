#pragma once

#include "engine/scene/Component.h"
#include "shell/camera/VirtualCameraCase.h"

#include <map>

namespace Engine {
class Camera;
class CameraBrain;
} // namespace Engine

namespace Skyhaul {

class BaseEnemyBehaviour;

/// Switches between the virtual cameras, and leads their target a little ahead of the hero and towards its enemy.
class CameraController final : public Engine::Component {
public:
    static void EnableCamera(CameraType cameraType);
    /// Poses that camera as `target` is posed, has it follow and look at it, and blends to it.
    static void EnableCameraWithTransform(CameraType cameraType, Engine::Transform& target);
    /// Points every camera at the target and cuts to it. With null the cameras stay where they are.
    static void SetMainTarget(Engine::Transform* target);
    static void SetEnemyTarget(BaseEnemyBehaviour* enemy);

    static VirtualCameraCase& GetCamera(CameraType cameraType);
    static Engine::Camera* MainCamera();
    static Engine::Transform* MainTarget();
    static VirtualCameraCase* ActiveVirtualCamera();
    static Engine::Transform* InternalTarget();

private:
    static constexpr int ACTIVE_PRIORITY = 100;
    static constexpr int INACTIVE_PRIORITY = 0;

    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void LateUpdate() override;
    Engine::Vec3 AdvanceShift();

    static inline Engine::Ref<CameraController> instance;

    Engine::Ref<Engine::CameraBrain> cameraBrain;
    CameraType firstCamera = CameraType::GAME;
    std::vector<VirtualCameraCase> virtualCameras;
    bool cameraShiftEnabled = true;
    float forwardX = 1.0f; ///< Metres of look-ahead.
    float forwardZ = 1.0f;
    float forwardLerpMultiplier = 4.0f; ///< Share of the way made up in a second.
    float enemyShiftX = 1.0f;           ///< Metres towards the enemy.
    float enemyShiftZ = 1.0f;
    float enemyShiftLerpMultiplier = 4.0f;
    float maxZPosition = 200.0f; ///< The play camera's target goes no further.

    Engine::Ref<Engine::Camera> _mainCamera;
    Engine::Ref<Engine::Transform> _mainTarget;
    Engine::Ref<Engine::Transform> _internalTarget;
    Engine::Ref<BaseEnemyBehaviour> _targetEnemy;
    VirtualCameraCase* _activeVirtualCamera = nullptr;
    std::map<CameraType, std::size_t> _virtualCamerasLink;
    Engine::Vec3 _forward = Engine::Zero;
    Engine::Vec3 _enemyDirection = Engine::Zero;
};

} // namespace Skyhaul
