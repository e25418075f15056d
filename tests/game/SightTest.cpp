#include "engine/navigation/NavMeshPath.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "game/ZoneStage.h"
#include "gameplay/enemies/BaseEnemyBehaviour.h"
#include "progression/vendors/points/InteractBase.h"
#include "shell/camera/CameraController.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

namespace Skyhaul {
namespace {

using Engine::Vec3;

constexpr int WorldCount = 4;     ///< As listed in the game's settings.
constexpr float Chest = 1.2f;     ///< Metres above his feet: the middle of what shows of him from above.
constexpr float HalfWidth = 0.4f; ///< Metres of him to either side of the line that the camera looks along.
constexpr float Stride = 0.5f;    ///< Metres between the places on his way that are looked at.
constexpr float Reach = 3.0f;     ///< Metres to either side of his way where the fights take him.
constexpr Vec3 SaucerGround{0, 0, 160};

template <class T>
std::vector<Vec3> PlacesOf(Engine::SceneObject& world) {
    std::vector<Vec3> places;
    for (const auto* thing : world.GetComponentsInChildren<T>(true))
        places.push_back(Testing::ZoneStage::PlaceOf(*thing));
    return places;
}

/// The ground straight across his way from `middle`, as far as the fights take him.
void AddBeside(const Vec3& middle, std::vector<Vec3>& way) {
    for (float aside = -Reach; aside <= Reach; aside += 1.0f) {
        Engine::NavMeshPath path;
        const Vec3 place = middle + Engine::Right * aside;
        if (path.Calculate(middle, place) && path.Corners().size() == 2 &&
            Engine::Distance(path.Corners().back(), place) < 0.1f)
            way.push_back(place);
    }
}

/// The places he walks through across the world, and beside them: up the screen from the traders through every post
/// of the enemies to the saucer, along the ways that the navigation finds.
std::vector<Vec3> Way(Engine::SceneObject& world) {
    std::vector<Vec3> posts = PlacesOf<InteractBase>(world);
    std::ranges::copy(PlacesOf<BaseEnemyBehaviour>(world), std::back_inserter(posts));
    posts.push_back(SaucerGround);
    std::ranges::sort(posts, {}, [](const Vec3& post) { return post.z; });

    std::vector<Vec3> way;
    for (std::size_t index = 1; index < posts.size(); ++index) {
        Engine::NavMeshPath path;
        EXPECT_TRUE(path.Calculate(posts[index - 1], posts[index])) << posts[index].x << ", " << posts[index].z;
        const auto corners = path.Corners();
        for (std::size_t corner = 1; corner < corners.size(); ++corner) {
            const float length = Engine::Distance(corners[corner - 1], corners[corner]);
            for (float along = 0.0f; along < length; along += Stride)
                AddBeside(Engine::Lerp(corners[corner - 1], corners[corner], along / length), way);
        }
    }
    return way;
}

/// The corners of the scenery's solid things, in the world.
std::vector<Vec3> SceneryCorners(Engine::SceneObject& world) {
    std::vector<Vec3> corners;
    for (const auto* filter : world.GetComponentsInChildren<Engine::MeshFilter>(true)) {
        if (!filter->Object().Name().starts_with("Props") || !filter->SharedMesh()) continue;
        for (const Vec3& position : filter->SharedMesh()->Data().positions)
            corners.push_back(filter->GetTransform().TransformPoint(position));
    }
    return corners;
}

class WorldSight : public testing::TestWithParam<int> {};

TEST_P(WorldSight, LeavesTheHeroInSightAllAlongHisWay) {
    Testing::GameSetup setup{.world = GetParam()};
    for (const std::string zone : {"Zone0", "Zone1", "Zone2", "Zone3"})
        setup.saved["UnlockerZone." + zone] = R"({"currentKeysPaid": 99})"; // Their bridges join the islands.
    Testing::ZoneStage game(setup);
    game.Run(1.0f);
    // Metres that the play camera stands back for each metre that it stands above him.
    const Vec3 offset =
        Engine::Camera::Main()->GetTransform().Position() - CameraController::InternalTarget()->Position();
    const float back = -offset.z / offset.y;

    const std::vector<Vec3> corners = SceneryCorners(game.World().Object());
    std::set<std::pair<long, long>> told; // Whole metres across and along, to tell each hiding thing once.
    for (const Vec3& place : Way(game.World().Object())) {
        for (const Vec3& corner : corners) {
            const float before = place.z - corner.z; // Between him and the camera when positive.
            const float over = corner.y - place.y - Chest;
            const bool hides =
                over > 0.0f && before > 0.0f && before < over * back && std::abs(corner.x - place.x) < HalfWidth;
            if (hides && told.insert({std::lround(corner.x), std::lround(corner.z)}).second)
                ADD_FAILURE() << fmt::format("Scenery {:.1f} m high at ({:.1f}, {:.1f}) hides him at ({:.1f}, {:.1f})",
                                             corner.y, corner.x, corner.z, place.x, place.z);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Worlds, WorldSight, testing::Range(0, WorldCount));

} // namespace
} // namespace Skyhaul
