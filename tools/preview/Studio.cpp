/*
 * Spawns the requested subjects in an offscreen engine, aims a camera at them, steps the time and
 * captures the pictures. A sheet takes its subjects one after another, each spawned, framed by its
 * bounds and destroyed again; a play request puts them all into one scene. Both ways end in
 * ShootMoments, which gathers the pictures for TakePictures to hand out.
 */
#include "preview/Studio.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/content/Fields.h"
#include "engine/content/Template.h"
#include "engine/platform/Application.h"
#include "engine/render/Display.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/effects/ParticleSystem.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>

namespace Preview {
namespace {

using namespace Engine;

constexpr float LongestStep = 1.0f / 60.0f;

SceneObject& SpawnJson(const std::string& json) {
    // The text is its own asset name, so two different texts cannot clash.
    ContentFiles::Provide(json + ".json", json);
    return LoadAsset<Template>(json)->Instantiate();
}

SceneObject& Spawn(const Subject& subject) {
    SceneObject& object = subject.asset.starts_with("models/")
                              ? SpawnJson(fmt::format(R"({{"model": "{}"}})", subject.asset))
                              : LoadAsset<Template>(subject.asset)->Instantiate();
    object.GetTransform().Translate(subject.position);
    object.GetTransform().Rotate(Up, subject.yaw);
    if (!subject.clip.empty()) object.AddComponent<ClipPlayer>().Play(LoadAsset<AnimationClip>(subject.clip));
    if (auto* effect = object.GetComponent<ParticleSystem>()) effect->Play();
    return object;
}

Transform& SpawnLawn() {
    return SpawnJson(R"({"rotation": [90, 0, 0], "scale": 400, "components": {"MeshFilter": {"mesh": "primitives/quad"},
        "MeshRenderer": {"material": "materials/ground", "color": "#7CC84A"}}})")
        .GetTransform();
}

template <class Kind>
void IncludeBoundsOf(SceneObject& object, BoundingBox& bounds) {
    for (const Kind* renderer : object.GetComponentsInChildren<Kind>()) bounds.Include(renderer->WorldBounds());
}

/// Something without a mesh, such as an effect, counts as the size of a character.
BoundingBox BoundsOf(SceneObject& object) {
    BoundingBox bounds;
    IncludeBoundsOf<MeshRenderer>(object, bounds);
    IncludeBoundsOf<SkinnedMeshRenderer>(object, bounds);
    return bounds.IsEmpty() ? BoundingBox{{-1.0f, -0.5f, -1.0f}, {1.0f, 1.5f, 1.0f}} : bounds;
}

} // namespace

// Only a reference to the request is kept, so it must outlive the studio. The platform is declared
// before the runtime, which gets a pointer to it.
Studio::Studio(const Request& itsRequest)
    : request(itsRequest), window(Window::Kind::Offscreen, "Preview", request.size),
      runtime(
          {.contentFolder = Application::FindContentFolder(), .platform = &platform, .makeGraphics = MakeGlGraphics}) {
    platform.screenSize = request.size;
    camera = SpawnJson(R"({"components": {"Camera": {"nearPlane": 0.2, "farPlane": 600}}})").GetComponent<Camera>();
}

std::vector<Bitmap> Studio::TakePictures() {
    if (request.kind == Request::Kind::Play) {
        ShootTogether();
    } else {
        for (const Subject& subject : request.subjects) ShootAlone(subject);
    }
    // The pictures are moved out, so a studio serves for one call.
    return std::move(pictures);
}

void Studio::ShootAlone(const Subject& subject) {
    SceneObject& object = Spawn(subject);
    // Turned before measuring, so that the bounds fit what the camera will see.
    object.GetTransform().Rotate(Up, request.yaw);
    const BoundingBox bounds = BoundsOf(object);
    Transform& lawn = SpawnLawn();
    // The lawn lies just under the lowest point, or under 0 for something that floats: a lowest y
    // of -0.5 puts it at -0.501, and one of 0.3 at -0.001.
    lawn.SetPosition({0.0f, std::min(bounds.min.y, 0.0f) - 0.001f, 0.0f});
    Aim(bounds.Center(), 0.0f, Length(bounds.Size()) * 1.6f);
    ShootMoments(subject);
    // Gone at once, or it would stand in the next subject's picture.
    object.DestroyNow();
    lawn.Object().DestroyNow();
}

void Studio::ShootTogether() {
    for (const Subject& subject : request.subjects) Spawn(subject);
    const auto isWorld = [](const Subject& subject) { return subject.asset.find("worlds/") != std::string::npos; };
    if (std::ranges::none_of(request.subjects, isWorld)) SpawnLawn();
    Aim(request.target, request.yaw, request.distance);
    // Unless the request sets the seconds, the first subject's clip does so for all. Parse makes
    // sure that there is a first subject.
    ShootMoments(request.subjects.front());
}

void Studio::ShootMoments(const Subject& lead) {
    const float seconds =
        request.seconds.value_or(lead.clip.empty() ? 0.0f : LoadAsset<AnimationClip>(lead.clip)->length);
    const float interval = seconds / static_cast<float>(request.frames);
    // For example, 1.2 s in 5 frames gives intervals of 0.24 s, each cut into 15 steps of 0.016 s.
    // An interval of 0 still gets one step.
    const int steps = std::max(CeilToInt(interval / LongestStep), 1);
    for (int frame = 0; frame < request.frames; ++frame) {
        for (int step = 0; step < steps; ++step) runtime.Step(interval / static_cast<float>(steps));
        pictures.push_back(Display::Current().Capture());
    }
    const FrameStatistics cost = Display::Current().Statistics();
    fmt::print("{}: {} draw calls, {} triangles\n", lead.asset, cost.drawCalls, cost.triangles);
    if (request.timedFrames > 0) PrintFrameTime();
}

void Studio::Aim(const Vec3& target, float yaw, float distance) {
    const Quat rotation = Euler(request.pitch, yaw, 0.0f);
    // Backing away along the camera's own view keeps the target in the middle of the picture.
    camera->GetTransform().SetPositionAndRotation(target - rotation * Forward * distance, rotation);
}

void Studio::PrintFrameTime() {
    std::vector<std::chrono::duration<double, std::milli>> times;
    for (int frame = 0; frame < request.timedFrames; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        Display::Current().Capture(); // Reading the picture back waits until it is really drawn.
        times.emplace_back(std::chrono::steady_clock::now() - start);
    }
    // Sorting puts the best time first and the median in the middle, the upper of the two for an
    // even number. At least one time is needed, which the caller checks.
    std::ranges::sort(times);
    fmt::print("a frame takes {:.1f} ms (median), {:.1f} ms (best)\n", times[times.size() / 2].count(),
               times.front().count());
}

} // namespace Preview
