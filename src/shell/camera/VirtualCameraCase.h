#pragma once

#include "framework/tween/TweenCase.h"

namespace Engine {
class Fields;
struct NoiseChannel;
class VirtualCamera;
} // namespace Engine

namespace Skyhaul {

enum class CameraType {
    GAME,      ///< Follows the hero.
    CUSTOM,    ///< Posed at a vendor while its panel is open.
    GAME_SLOW, ///< Posed by the level-up gate sequence.
};

/// One virtual camera and its screen shake. It lives as long as the camera controller.
class VirtualCameraCase {
public:
    void Describe(Engine::Fields& fields);
    void Initialise();

    /// Times are seconds. It replaces a running shake, and does nothing while the player has shakes switched off.
    void Shake(float fadeInTime, float fadeOutTime, float duration, float gain);

    Skyhaul::CameraType CameraType() const { return cameraType; }
    Engine::VirtualCamera& VirtualCamera() const { return *virtualCamera; }
    Engine::NoiseChannel& Noise() const { return *noise; }

private:
    Orvelle::TweenHandle FadeAmplitude(float from, float to, float seconds);

    Skyhaul::CameraType cameraType = Skyhaul::CameraType::GAME;
    Engine::Ref<Engine::VirtualCamera> virtualCamera;
    Engine::NoiseChannel* noise = nullptr;
    Orvelle::TweenHandle shakeTweenCase;
};

} // namespace Skyhaul
