#pragma once

#include "engine/Runtime.h"
#include "engine/platform/SilentPlatform.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "preview/Request.h"

namespace Preview {

/// An offscreen run of the engine with a camera, in which a request's pictures are taken.
class Studio {
public:
    explicit Studio(const Request& itsRequest);

    /// In reading order.
    std::vector<Engine::Bitmap> TakePictures();

private:
    void ShootAlone(const Subject& subject);
    void ShootTogether();
    void ShootMoments(const Subject& lead);
    void Aim(const Engine::Vec3& target, float yaw, float distance);
    void PrintFrameTime();

    const Request& request;
    Engine::Window window;
    Engine::SilentPlatform platform;
    Engine::Runtime runtime;
    Engine::Ref<Engine::Camera> camera;
    std::vector<Engine::Bitmap> pictures;
};

} // namespace Preview
