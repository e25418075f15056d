#include "engine/content/Template.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/ZoneStage.h"
#include "gameplay/drops/DropableItemSettings.h"
#include "gameplay/enemies/bosses/MeleeBoss.h"
#include "gameplay/enemies/bosses/RangeBoss.h"
#include "shell/levels/GameSettings.h"
#include "shell/levels/LevelController.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace Skyhaul {
namespace {

using Engine::Vec2;
using Engine::Vec3;

constexpr int WorldCount = 4;
constexpr float LeastDifference = 20.0f; ///< CIE L*a*b* units: clear at a glance beside each other.
constexpr float FlashGlow = 0.6f;        ///< What an enemy's hit flash adds to its encoded colour, as drawn.
constexpr float Surroundings = 3.0f;     ///< Metres of ground around where an enemy waits.
constexpr float Alike = 3.0f;            ///< L*a*b* units within which two grounds count as one.

Vec3 Encoded(const Vec3& linear) {
    const auto encode = [](float value) {
        value = std::clamp(value, 0.0f, 1.0f);
        return value <= 0.0031308f ? value * 12.92f : 1.055f * std::pow(value, 1.0f / 2.4f) - 0.055f;
    };
    return {encode(linear.r), encode(linear.g), encode(linear.b)};
}

Vec3 Linear(const Vec3& encoded) {
    const auto linear = [](float value) {
        return value <= 0.04045f ? value / 12.92f : std::pow((value + 0.055f) / 1.055f, 2.4f);
    };
    return {linear(encoded.r), linear(encoded.g), linear(encoded.b)};
}

/// A vertex's colour as the model file has it, within what its bytes can tell.
Vec3 Linear(const Engine::Color32& encoded) {
    return Linear(Vec3(encoded.r, encoded.g, encoded.b) / 255.0f);
}

Vec3 Lab(const Vec3& encoded) {
    const Vec3 rgb = Linear(encoded);
    const Vec3 xyz =
        Vec3(0.4124f * rgb.r + 0.3576f * rgb.g + 0.1805f * rgb.b, 0.2126f * rgb.r + 0.7152f * rgb.g + 0.0722f * rgb.b,
             0.0193f * rgb.r + 0.1192f * rgb.g + 0.9505f * rgb.b) /
        Vec3(0.95047f, 1.0f, 1.08883f);
    const auto f = [](float t) { return t > 0.008856f ? std::cbrt(t) : 7.787f * t + 16.0f / 116.0f; };
    return {116.0f * f(xyz.y) - 16.0f, 500.0f * (f(xyz.x) - f(xyz.y)), 200.0f * (f(xyz.y) - f(xyz.z))};
}

/// Greys by their lightness, other colours by their hue in twelve steps.
int Family(const Vec3& encoded) {
    const float high = std::max({encoded.r, encoded.g, encoded.b});
    const float low = std::min({encoded.r, encoded.g, encoded.b});
    if (high - low < 0.15f) return 100 + static_cast<int>(high * 3.99f);
    float hue = 0.0f;
    if (high == encoded.r)
        hue = std::fmod((encoded.g - encoded.b) / (high - low) + 6.0f, 6.0f);
    else if (high == encoded.g)
        hue = (encoded.b - encoded.r) / (high - low) + 2.0f;
    else
        hue = (encoded.r - encoded.g) / (high - low) + 4.0f;
    return static_cast<int>(std::lround(hue * 2.0f)) % 12;
}

/// What a patch of faces shows most of: the family that covers most of it, and its mean colour.
class Dominant {
public:
    void Add(const Vec3& encoded, float area) {
        auto& [weight, sum] = families[Family(encoded)];
        weight += area;
        sum += encoded * area;
    }

    Vec3 Colour() const {
        const auto most = std::ranges::max_element(families, {}, [](const auto& entry) { return entry.second.first; });
        return most->second.second / most->second.first;
    }

private:
    std::map<int, std::pair<float, Vec3>> families;
};

/// Same family: only lightness sets them apart. Others may differ in any way.
bool StandsClear(const Vec3& thing, const Vec3& ground) {
    const Vec3 a = Lab(thing);
    const Vec3 b = Lab(ground);
    if (Family(thing) == Family(ground)) return std::abs(a.x - b.x) >= LeastDifference;
    return Engine::Distance(a, b) >= LeastDifference;
}

std::string Hex(const Vec3& encoded) {
    const auto byte = [](float value) { return static_cast<int>(std::lround(value * 255.0f)); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(encoded.r), byte(encoded.g), byte(encoded.b));
}

/// Calls `face` with each triangle's encoded colour, area, normal and centre, in the object's space.
template <class Face>
void EachFace(const Engine::MeshData& data, const Engine::Mat4& toWorld, Face&& face) {
    for (std::size_t index = 0; index + 2 < data.indices.size(); index += 3) {
        std::array<Vec3, 3> corners;
        Vec3 linear{0.0f};
        for (std::size_t corner = 0; corner < 3; ++corner) {
            const std::uint32_t vertex = data.indices[index + corner];
            corners[corner] = Vec3(toWorld * Engine::Vec4(data.positions[vertex], 1.0f));
            linear += (data.colors.empty() ? Vec3(1.0f) : Linear(data.colors[vertex])) / 3.0f;
        }
        const Vec3 cross = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
        const float doubleArea = Engine::Length(cross);
        if (doubleArea > 0.0f)
            face(Encoded(linear), doubleArea * 0.5f, cross / doubleArea, (corners[0] + corners[1] + corners[2]) / 3.0f);
    }
}

/// What shows of a figure from above: the colour of its upper half, hat and shoulders, that faces the sky.
Vec3 SeenFromAbove(std::span<const Engine::Mesh* const> meshes) {
    float top = 0.0f;
    for (const Engine::Mesh* mesh : meshes)
        for (const Vec3& position : mesh->Data().positions) top = std::max(top, position.y);
    Dominant seen;
    for (const Engine::Mesh* mesh : meshes) {
        EachFace(mesh->Data(), Engine::Mat4(1.0f),
                 [&](const Vec3& colour, float area, const Vec3& normal, const Vec3& at) {
                     if (at.y >= 0.5f * top && normal.y > 0.0f) seen.Add(colour, area * normal.y);
                 });
    }
    return seen.Colour();
}

/// The world's ground as it faces the sky, with the colour of the ground around one place.
class Ground {
public:
    explicit Ground(Engine::SceneObject& world) {
        for (const auto* filter : world.GetComponentsInChildren<Engine::MeshFilter>(true)) {
            if (!filter->Object().Name().starts_with("Ground") || !filter->SharedMesh()) continue;
            EachFace(filter->SharedMesh()->Data(), filter->GetTransform().LocalToWorld(),
                     [&](const Vec3& colour, float area, const Vec3& normal, const Vec3& at) {
                         if (normal.y > 0.7f) faces.push_back({colour, area, Engine::Flat(at)});
                     });
        }
    }

    /// The colour that covers most of the ground: the turf.
    Vec3 Turf() const {
        Dominant all;
        for (const Face& face : faces) all.Add(face.colour, face.area);
        return all.Colour();
    }

    Vec3 Around(const Vec3& place) const {
        Dominant around;
        for (const Face& face : faces)
            if (Engine::Distance(face.at, Engine::Flat(place)) < Surroundings) around.Add(face.colour, face.area);
        return around.Colour();
    }

private:
    struct Face {
        Vec3 colour;
        float area;
        Vec3 at;
    };
    std::vector<Face> faces;
};

template <class T>
std::vector<const Engine::Mesh*> MeshesBelow(Engine::SceneObject& object) {
    std::vector<const Engine::Mesh*> meshes;
    for (const auto* renderer : object.GetComponentsInChildren<T>(true))
        if (renderer->SharedMesh()) meshes.push_back(renderer->SharedMesh().get());
    return meshes;
}

class WorldLook : public testing::TestWithParam<int> {};

TEST_P(WorldLook, ShowsEveryEnemyAndDropClearOfTheGroundOfItsFights) {
    const Testing::ZoneStage game({.world = GetParam()});
    const Ground ground(game.World().Object());
    const auto enemies = game.World().Object().GetComponentsInChildren<BaseEnemyBehaviour>(true);
    // The turf, and the clearings and paths where the enemies wait, fight, die and drop what they carry.
    std::vector<Vec3> grounds{ground.Turf()};
    for (const auto* enemy : enemies) {
        const Vec3 around = ground.Around(game.PlaceOf(*enemy));
        const auto alike = [&](const Vec3& known) { return Engine::Distance(Lab(known), Lab(around)) < Alike; };
        if (std::ranges::none_of(grounds, alike)) grounds.push_back(around);
    }
    const auto expectClear = [&](const std::string& what, const Vec3& thing) {
        for (const Vec3& under : grounds)
            EXPECT_TRUE(StandsClear(thing, under)) << what << " shows " << Hex(thing) << " on " << Hex(under);
    };

    std::set<std::string> kinds;
    for (auto* enemy : enemies) {
        if (!kinds.insert(enemy->Object().Name()).second) continue;
        const Vec3 seen = SeenFromAbove(MeshesBelow<Engine::SkinnedMeshRenderer>(enemy->Object()));
        expectClear(enemy->Object().Name(), seen);
        // A boss takes blow after blow for as long as its fight lasts, and spends most of it in its flash.
        if (dynamic_cast<const MeleeBoss*>(enemy) || dynamic_cast<const RangeBoss*>(enemy))
            expectClear(enemy->Object().Name() + " flashing", glm::min(seen + FlashGlow, Vec3(1.0f)));
    }
    for (const CustomDropItem& item : LevelController::LevelSettings().DropSettings()->CustomDropItems()) {
        Engine::SceneObject& drop = item.DropPrefab()->Instantiate(Vec3(0.0f), Engine::NoRotation);
        expectClear(drop.Name(), SeenFromAbove(MeshesBelow<Engine::MeshFilter>(drop)));
    }
}

INSTANTIATE_TEST_SUITE_P(Worlds, WorldLook, testing::Range(0, WorldCount));

} // namespace
} // namespace Skyhaul
