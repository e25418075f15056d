/*
 * Checks the renderer through the values it computes, without looking at a drawn image:
 * projections, visibility, bounds, the contents of a DrawList and pixels read back from textures.
 * Most tests spawn objects from JSON on a fresh stage, change one thing and ask again. The picture
 * tests put different bytes under one name, so that the colour read back tells which source was
 * used.
 */
#include "engine/content/Fields.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshCombiner.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PicturesAhead.h"
#include "engine/render/Png.h"
#include "engine/render/Sprite.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

// The camera stands 30 up and 25 back and looks down at 50 degrees, so the middle of its view
// meets the ground close to the origin (30 / tan 50 is about 25.2). It is spawned on the stage,
// which must therefore be declared before it.
struct Rendering : testing::Test {
    Testing::Stage stage;
    Camera& camera = *stage
                          .SpawnJson(R"({"position": [0, 30, -25], "rotation": [50, 0, 0],
                                          "components": {"Camera": {}}})")
                          .GetComponent<Camera>();
};

/// One triangle, a metre wide and high, that follows one bone.
Asset<Mesh> Flag(const std::string& bone, float height = 1.0f) {
    // A skin needs one BoneWeights for each vertex and a list of bones to refer to; Mesh throws if
    // the lists do not fit.
    return std::make_shared<Mesh>(bone, MeshData{.positions = {Zero, Up * height, Right},
                                                 .indices = {0, 1, 2},
                                                 .skin = std::vector<BoneWeights>(3),
                                                 .bones = {{bone}}});
}

TEST_F(Rendering, ProjectsBothWaysAndShowsTheSameWidthOnNarrowScreens) {
    const Vec3 point(3.0f, 1.0f, 4.0f);
    // Taken before the loop changes the screen size, while the screen is still 540 wide.
    const float shareAtNineBySixteen = camera.WorldToScreenPoint(point).x / 540.0f;
    for (const IVec2 size : {IVec2(540, 960), IVec2(450, 1000), IVec2(768, 1024)}) {
        stage.platform.screenSize = size;
        const Vec3 screen = camera.WorldToScreenPoint(point);
        EXPECT_GT(screen.x, size.x / 2);
        EXPECT_GT(screen.y, size.y / 2);
        EXPECT_LT(Distance(camera.ScreenToWorldPoint(screen), point), 1e-3f);
        // 450 by 1000 is narrower than 9:16 (0.45 against 0.5625). The point must keep its share
        // of the width there, so the view gains height instead of losing its sides.
        if (size.x == 450) {
            EXPECT_NEAR(screen.x / 450.0f, shareAtNineBySixteen, 1e-4f);
        }
    }
}

TEST_F(Rendering, KnowsWhatIsVisibleWithoutDrawing) {
    SceneObject& cube =
        stage.SpawnJson(R"({"components": {"MeshFilter": {"mesh": "primitives/cube"}, "MeshRenderer": {}}})");
    const Renderer& renderer = *cube.GetComponent<Renderer>();
    // The cube reaches half a metre from its centre, so the edge of the view lies between the
    // cases at 7 and 9. The last position is above and behind the camera.
    const std::pair<Vec3, bool> cases[] = {
        {Zero, true}, {{7, 0, 0}, true}, {{9, 0, 0}, false}, {{0, 0, 30}, false}, {{0, 60, -50}, false}};
    for (const auto& [position, visible] : cases) {
        cube.GetTransform().SetPosition(position);
        EXPECT_EQ(renderer.IsVisible(), visible) << position.x << ", " << position.z;
    }
    // The cube is still at (0, 60, -50). Moving the camera by that same offset restores the first
    // case, in which the cube was at the origin.
    camera.GetTransform().Translate({0, 60, -50});
    EXPECT_TRUE(renderer.IsVisible());
    cube.SetActive(false);
    EXPECT_FALSE(renderer.IsVisible());
}

TEST_F(Rendering, AMeshRendererShowsWhatItsFilterHolds) {
    SceneObject& shown = stage.SpawnJson(R"({"components": {
        "MeshFilter": {"mesh": "primitives/cube"}, "MeshRenderer": {"material": "materials/glow"}}})");
    MeshFilter& filter = *shown.GetComponent<MeshFilter>();
    const Renderer& renderer = *shown.GetComponent<Renderer>();
    // Built in code, a renderer without a filter is accepted and merely warns. The same thing in
    // JSON is a ContentError, as the end of this test shows.
    SceneObject::Create("Bare").AddComponent<MeshRenderer>().SetSharedMaterial(LoadAsset<Material>("materials/glow"));
    // Fills a new list on each call, so a mesh that was replaced or removed cannot linger from an
    // earlier one.
    const auto drawn = [&] {
        DrawList list;
        list.Begin(camera.GetView());
        Drawable::DrawAll(list);
        std::vector<const Mesh*> meshes;
        for (const DrawList::MeshItem& item : list.Meshes()) meshes.push_back(item.mesh);
        return meshes;
    };
    EXPECT_THAT(drawn(), ElementsAre(filter.SharedMesh().get()));
    EXPECT_EQ(renderer.WorldBounds().Size(), Vec3(1.0f));

    const auto tall =
        std::make_shared<Mesh>("Tall", MeshData{.positions = {Zero, Up * 3.0f, Right}, .indices = {0, 1, 2}});
    filter.SetSharedMesh(tall);
    EXPECT_THAT(drawn(), ElementsAre(tall.get()));
    EXPECT_EQ(renderer.WorldBounds().Size().y, 3.0f);
    filter.SetSharedMesh(nullptr);
    EXPECT_THAT(drawn(), IsEmpty());
    EXPECT_TRUE(renderer.WorldBounds().IsEmpty());

    // The list was filled three times by now, yet the warning stands in the log once.
    EXPECT_EQ(stage.log.Problems(),
              "warning: The renderer of \"Bare\" has no MeshFilter beside it, and shows nothing.\n");
    EXPECT_THAT([&] { stage.SpawnJson(R"({"components": {"MeshRenderer": {}}})"); },
                ThrowsMessage<ContentError>(HasSubstr("a MeshFilter on the same object")));
}

TEST_F(Rendering, AWidenedViewHoldsTheCentresOfTheCubesThatTheViewTouches) {
    const Frustum& view = camera.GetView().frustum;
    // Widening by 2 has to give the same answer as testing a cube that reaches 2 to each side of
    // its centre, so a cheap point test can stand in for the box test.
    const Frustum widened = view.Widened(2.0f);
    int held = 0, total = 0;
    for (float x = -40.3f; x < 40; x += 1.7f) {
        for (float z = -20.1f; z < 60; z += 1.9f) {
            const Vec3 centre(x, 0.7f, z);
            EXPECT_EQ(widened.Holds(centre), view.Touches({centre - 2.0f, centre + 2.0f})) << x << ", " << z;
            held += widened.Holds(centre);
            ++total;
        }
    }
    // The comparison would prove nothing if all 2064 centres (48 by 43) lay on one side of the
    // edge, so some must be held and some not.
    EXPECT_GT(held, 0);
    EXPECT_LT(held, total);
}

TEST_F(Rendering, AnOwnMaterialLeavesTheSharedOneAlone) {
    Renderer& renderer =
        *stage.SpawnJson(R"({"components": {"MeshFilter": {}, "MeshRenderer": {"material": "materials/glow"}}})")
             .GetComponent<Renderer>();
    renderer.OwnMaterial()->SetColor(Property::Tint, {1, 0, 0, 1});
    // The second call must return the same material as the first, not a fresh copy, or the red
    // would be lost.
    EXPECT_EQ(renderer.OwnMaterial()->GetColor(Property::Tint), Color(1, 0, 0, 1));
    EXPECT_EQ(LoadAsset<Material>("materials/glow")->GetColor(Property::Tint), White);
}

TEST_F(Rendering, CombinedPartsFollowTheirBonesAndCanBeSwapped) {
    SceneObject& body = stage.SpawnJson(R"({"components": {"MeshCombiner": {}}, "children": [
        {"name": "Neck", "position": [0, 5, 0]}, {"name": "Ankle"},
        {"name": "Hat", "components": {"SkinnedMeshRenderer": {}, "Combinable": {}}},
        {"name": "Boot", "components": {"SkinnedMeshRenderer": {}, "Combinable": {}}}]})");
    // Changes the mesh of one part, has the part report itself again and steps once, so that the
    // bounds returned are those of the newly combined mesh.
    const auto wear = [&](const char* part, Asset<Mesh> mesh) {
        stage.Find<SkinnedMeshRenderer>(part).SetSharedMesh(std::move(mesh));
        stage.Find<Combinable>(part).ClearCache();
        stage.Find<Combinable>(part).RefreshStatus();
        stage.Step();
        return body.GetComponent<MeshCombiner>()->WorldBounds();
    };
    // The neck is at height 5 and the ankle at 0. The hat spans 5 to 6; with the boot the whole
    // spans 0 to 6; a hat 3 high reaches 8.
    EXPECT_EQ(wear("Hat", Flag("Neck")).min.y, 5.0f);
    EXPECT_EQ(wear("Boot", Flag("Ankle")).Size().y, 6.0f);
    EXPECT_EQ(wear("Hat", Flag("Neck", 3.0f)).Size().y, 8.0f);
    // The combined mesh shows the part now, so the part's own renderer is switched off.
    EXPECT_FALSE(stage.Find<SkinnedMeshRenderer>("Hat").IsEnabled());
    EXPECT_EQ(stage.log.Problems(), "");
}

TEST_F(Rendering, APictureDecodedAheadIsTakenOnceAndOneThatFailedThereIsReadInTurn) {
    // Both pictures pass through the same file, so the bytes must be read back before the next
    // call overwrites them.
    const auto encoded = [&](Color32 colour) {
        EXPECT_TRUE(SavePng(Bitmap(3, 2, colour), stage.data.Path() + "picture.png"));
        return stage.data.Read("picture.png");
    };
    const std::string early = encoded({1, 2, 3, 4});
    const std::string late = encoded({5, 6, 7, 8});
    const Testing::TemporaryFolder content;
    content.Write("sprites/early.png", early);
    // The closing IEND chunk of a PNG takes 12 bytes. Cutting 13 also damages the chunk before it,
    // so decoding ahead fails.
    content.Write("sprites/broken.png", early.substr(0, early.size() - 13));
    // The folder holds the early picture and ContentFiles the late one under the same name.
    ContentFiles::Provide("sprites/early.png", late);
    ContentFiles::Provide("sprites/broken.png", late);
    const PicturesAhead ahead(content.Path(), {"sprites/early.png", "sprites/broken.png"});

    const Texture& first = *LoadAsset<Sprite>("sprites/early")->texture;
    const Texture& second = *LoadAsset<Sprite>("sprites/broken")->texture;
    const PixelArea corner{2, 1, 1, 1};
    // Reading a single pixel is enough to use up the picture decoded ahead; the next read decodes
    // the bytes from ContentFiles.
    EXPECT_EQ(first.Read(corner).pixels, (std::vector{Color32{1, 2, 3, 4}}));
    EXPECT_EQ(first.Read(corner).pixels, (std::vector{Color32{5, 6, 7, 8}})) << "taken once";
    EXPECT_EQ(second.Read({0, 0, 3, 2}).pixels, (std::vector(6, Color32{5, 6, 7, 8})));
}

TEST_F(Rendering, ADamagedImageIsRefusedByNameWhenLoadedAndWhenItsPixelsAreReadLater) {
    const std::string path = stage.data.Path() + "sound.png";
    ASSERT_TRUE(SavePng(Bitmap(3, 2, Color32{1, 2, 3, 4}), path));
    const std::string sound = stage.data.Read("sound.png");
    ContentFiles::Provide("sound.png", sound);
    const Asset<Sprite> loaded = LoadAsset<Sprite>("sound");
    EXPECT_EQ(loaded->Size(), Vec2(3, 2));
    EXPECT_EQ(loaded->texture->Read({2, 1, 1, 1}).pixels, (std::vector{Color32{1, 2, 3, 4}}));

    std::string flipped = sound;
    // Flips one bit in the data of the chunk before IEND, just ahead of its four-byte checksum.
    // The length stays right, so only checking the contents can reveal it.
    flipped[sound.size() - 20] ^= 1;
    for (const std::string& bytes : {std::string(), sound.substr(0, sound.size() - 13), flipped}) {
        ContentFiles::Provide("bad.png", bytes);
        EXPECT_THAT([] { LoadAsset<Sprite>("bad"); }, ThrowsMessage<ContentError>(HasSubstr("bad.png")));
        // The sprite is already loaded, but its pixels are fetched by name at each Read, so bytes
        // replaced since then must be checked again.
        ContentFiles::Provide("sound.png", bytes);
        EXPECT_THAT([&] { loaded->texture->Read({0, 0, 3, 2}); }, ThrowsMessage<ContentError>(HasSubstr("sound.png")));
    }
    // Linux lets this device be opened and fails the writes to it, so SavePng has to notice an
    // error that comes after opening.
    EXPECT_FALSE(SavePng(Bitmap(1, 1), "/dev/full"));
}

TEST(Meshes, RefuseListsThatDoNotFit) {
    // In order: index 1 with a single vertex, two indices where triangles need three, one normal
    // for two vertices, and a skin without bones.
    const MeshData cases[] = {
        {.positions = {Zero}, .indices = {0, 0, 1}},
        {.positions = {Zero}, .indices = {0, 0}},
        {.positions = {Zero, One}, .normals = {Up}},
        {.positions = {Zero}, .skin = {BoneWeights{}}},
    };
    for (const MeshData& data : cases) EXPECT_THROW(Mesh("bad", data), std::invalid_argument);
}

} // namespace
} // namespace Engine
