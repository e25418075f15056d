/*
 * Renders small scenes to 200 by 200 pixels and checks single pixels and the number of draws. The
 * camera looks down so that x runs to the right and z up the picture. Reading a pixel captures a
 * new frame, so it shows whatever was changed just before, and statistics read after it belong to
 * that frame. Tests about sharing draws take a count first and compare later frames with it.
 */
#include "engine/content/Fields.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"
#include "support/Stage.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace Engine {
namespace {

constexpr Color32 Red{255, 0, 0, 255};
constexpr Color32 Green{0, 255, 0, 255};

// Allows 5 either way in each channel. The unary plus makes the bytes print as numbers rather than
// characters.
MATCHER_P3(IsAbout, r, g, b, "") {
    *result_listener << "which is " << +arg.r << ", " << +arg.g << ", " << +arg.b;
    return std::abs(arg.r - r) <= 5 && std::abs(arg.g - g) <= 5 && std::abs(arg.b - b) <= 5;
}

/// Squares of 40 pixels along the bottom of the screen.
struct Squares final : Drawable {
    struct Square {
        BatchStyle style;
        float x;
        Color32 color;
    };

    Squares() { SetShown(true); }

    void Draw(DrawList& list) override {
        // Copied, because the style is changed below. Texture coordinates start at the top left
        // while screen y grows upwards, so v = 0 goes to y = 40.
        for (Square square : squares) {
            const auto corner = [&](float u, float v) {
                return BatchVertex{{square.x + u * 40.0f, 40.0f - v * 40.0f, 0.0f}, {u, v}, square.color};
            };
            square.style.space = BatchSpace::Screen;
            list.AddQuad(square.style, {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
        }
    }

    std::vector<Square> squares;
};

/// Looks straight down on 20 by 20 metres, with 10 pixels to the metre.
struct Picture : testing::Test {
    Picture() {
        // The orthographic size is half the height in metres, so 20 metres fill 200 pixels.
        stage.SpawnJson(R"({"position": [0, 20, 0], "rotation": [90, 0, 0], "components":
            {"Camera": {"orthographic": true, "orthographicSize": 10, "background": "#000000"}}})");
    }

    // The material is spliced in as JSON, either a quoted asset name or a whole material object.
    // Doubled braces come out of fmt as single ones.
    Renderer& AddCube(const char* material, Vec3 position, Vec3 scale, const char* color = "#FFFFFF") {
        SceneObject& cube = stage.SpawnJson(fmt::format(
            R"({{"components": {{"MeshFilter": {{"mesh": "primitives/cube"}},
                                "MeshRenderer": {{"material": {}, "color": "{}"}}}}}})",
            material, color));
        cube.GetTransform().SetLocalPose(position, NoRotation, scale);
        return *cube.GetComponent<Renderer>();
    }

    // Rows of the bitmap count from the top, while y here counts from the bottom.
    Color32 AtPixel(int x, int y) { return graphics.Capture().At(x, 199 - y); }
    Color32 At(float x, float z) { return AtPixel(RoundToInt(100 + x * 10), RoundToInt(100 + z * 10)); }

    Testing::Stage stage{{.draw = true, .screenSize = {200, 200}}};
    Graphics& graphics = Display::Current();
};

// Grey 128 is 0.216 in linear light. The ramp makes (0.225, 0.213, 0.197) of it in the sun, and (0.095, 0.104, 0.151)
// in the shade.
TEST_F(Picture, ShadowsStartAtTheFootAndAlsoComeFromOutOfView) {
    AddCube(R"("materials/ground")", {0, -0.5f, 0}, {40, 1, 40}, "#808080");
    AddCube(R"("materials/lit")", {0, 1, 0}, Vec3(2));
    // This column stands at x = -12, outside the view that ends at -10, yet its shadow falls on
    // (-9, -1).
    AddCube(R"("materials/lit")", {-12, 4, -5}, {2, 8, 2});
    EXPECT_THAT(At(-1.3f, 0), IsAbout(130, 127, 123));
    // The cube ends at x = 1, so the shadow must already be there 0.15 beyond its foot.
    EXPECT_THAT(At(1.15f, 0.5f), IsAbout(87, 91, 108));
    EXPECT_THAT(At(-9, -1), IsAbout(87, 91, 108));
    EXPECT_THAT(At(0, 0), IsAbout(255, 252, 245)) << "a caster does not shadow itself";
}

TEST_F(Picture, CopiesShareADrawYetKeepTheirOwnLook) {
    AddCube(R"("materials/glow")", {-5, 0, 0}, Vec3(2), "#FF0000");
    graphics.DrawFrame();
    const FrameStatistics one = graphics.Statistics();

    PropertyBlock flash;
    flash.SetColor(Property::Tint, {0, 1, 0, 1});
    flash.SetColor(Property::Emission, {0.5f, 0, 0, 1});
    AddCube(R"("materials/glow")", {5, 0, 0}, Vec3(2)).SetPropertyBlock(flash);
    AddCube(R"("materials/glow")", {50, 0, 0}, Vec3(2));
    EXPECT_THAT(At(-5, 0), IsAbout(255, 0, 0));
    EXPECT_THAT(At(5, 0), IsAbout(128, 255, 0));
    // Both cubes in view go out in one draw, though one has a property block of its own. The 12
    // extra triangles are that one cube.
    EXPECT_EQ(graphics.Statistics().drawCalls, one.drawCalls);
    EXPECT_EQ(graphics.Statistics().triangles, one.triangles + 12) << "the third is out of view";
}

TEST_F(Picture, ACrowdIsPosedIntoOneDrawFromWhichAFlashStandsOut) {
    MeshData block = LoadAsset<Mesh>("primitives/cube")->Data();
    // Each corner hangs half on bone 0 and half on bone 1. With Hips at z = 0 and Head at z = 8,
    // the block shows up around z = 4.
    block.skin.assign(block.positions.size(), {{0, 1}, {0.5f, 0.5f, 0, 0}});
    block.bones = {{"Hips"}, {"Head"}};
    const auto mesh = std::make_shared<Mesh>("block", block);
    std::vector<SkinnedMeshRenderer*> crowd;
    for (const float x : {-5.0f, 0.0f, 5.0f}) {
        SceneObject& body = stage.SpawnJson(R"({"children": [{"name": "Hips"}, {"name": "Head", "position": [0, 0, 8]}],
            "components": {"SkinnedMeshRenderer": {"material": "materials/glow", "color": "#0000FF"}}})");
        body.GetTransform().SetPosition({x, 0, 0});
        crowd.emplace_back(body.GetComponent<SkinnedMeshRenderer>())->SetSharedMesh(mesh);
    }
    EXPECT_THAT(At(5, 4), IsAbout(0, 0, 255)) << "halfway between its bones";
    const int calmDraws = graphics.Statistics().drawCalls;

    PropertyBlock flash;
    crowd[1]->GetPropertyBlock(flash);
    flash.SetColor(Property::Emission, {1, 0, 0, 1});
    crowd[1]->SetPropertyBlock(flash);
    EXPECT_THAT(At(0, 4), IsAbout(255, 0, 255));
    EXPECT_THAT(At(5, 4), IsAbout(0, 0, 255));
    // Unlike the plain cubes above, a skinned body with a different block takes a draw of its own.
    EXPECT_EQ(graphics.Statistics().drawCalls, calmDraws + 1);
}

TEST_F(Picture, OutlinesSurroundAlsoAMirroredMesh) {
    // A negative scale on one axis turns the triangles round on screen, so culling that did not
    // allow for it would show the wrong side. The cube ends at x = 2, and 2.3 is 3 pixels outside
    // it.
    AddCube(R"({"shading": "Unlit", "outline": 3})", Up * 3.0f, {-4, 4, 4});
    EXPECT_THAT(At(0, 0), IsAbout(255, 255, 255));
    EXPECT_THAT(At(2.3f, 0), IsAbout(0x3A, 0x20, 0x38));
}

TEST_F(Picture, BlendedMeshesAreDrawnFromBackToFront) {
    AddCube(R"("materials/glass")", {0, 4, 0}, Vec3(2), "#FF000080");
    AddCube(R"("materials/glass")", Zero, Vec3(2), "#00FF0080");
    // Green at half alpha over black is (0, 128, 0), and red over that gives (128, 64, 0). Drawn
    // in the order they were added, they would give (64, 128, 0).
    EXPECT_THAT(At(0, 0), IsAbout(128, 64, 0));
}

TEST_F(Picture, ATextureWindowPicksPartOfTheTexture) {
    Bitmap halves(16, 8, Red);
    halves.Paste(Bitmap(8, 8, Green), 8, 0);
    const Asset<Material> material = AddCube(R"("materials/glow")", Zero, Vec3(4)).OwnMaterial();
    material->texture = std::make_shared<Texture>(halves);
    EXPECT_THAT(At(-1, 0), IsAbout(255, 0, 0));
    // The window holds a scale and an offset. A quarter of the way across, at x = -1, u moves from
    // 0.25 to 0.75, into the green half.
    material->SetVector(Property::TextureWindow, {1, 1, 0.5f, 0});
    EXPECT_THAT(At(-1, 0), IsAbout(0, 255, 0));
}

TEST_F(Picture, ATextureFarSmallerOnScreenShowsTheMeanOfItsPixels) {
    Bitmap checks(16, 16, Red);
    for (int y = 0; y < checks.height; ++y)
        for (int x = (y + 1) % 2; x < checks.width; x += 2) checks.At(x, y) = Green;
    // 0.4 metres are 4 pixels, so each covers 4 by 4 texels, half of them green. The expected mean
    // is that of the stored values; in linear light it would come to about 188.
    const Asset<Material> material = AddCube(R"("materials/glow")", Zero, Vec3(0.4f)).OwnMaterial();
    material->texture = std::make_shared<Texture>(checks);
    EXPECT_THAT(At(0, 0), IsAbout(128, 128, 0));
}

TEST_F(Picture, BatchesKeepTheirOrderShareADrawAndShowLaterWrites) {
    graphics.DrawFrame();
    const int emptyDraws = graphics.Statistics().drawCalls;
    Texture red(Bitmap(10, 10, Red));
    Texture green(Bitmap(7, 7, Green));
    Squares bar;
    // Red is first in the list but has order 1, so it lies over green where they overlap, from 20
    // to 40.
    bar.squares = {{{.texture = &red, .order = 1}, 0, {}},
                   {{.texture = &green}, 20, {}},
                   {{.blend = Blend::Additive}, 50, {0, 0, 255, 128}}};
    EXPECT_THAT(AtPixel(39, 0), IsAbout(255, 0, 0)) << "nothing bleeds in at the edge";
    // Blue at alpha 128 adds 128 to the green beneath it.
    EXPECT_THAT(AtPixel(55, 20), IsAbout(0, 255, 128));
    EXPECT_EQ(graphics.Statistics().drawCalls, emptyDraws + 1);

    // Replaces the top right quarter of the red texture. At 4 pixels to the texel, (35, 35) falls
    // inside it and (35, 5) below it.
    red.Write(5, 0, Bitmap(5, 5, Green));
    EXPECT_THAT(AtPixel(35, 35), IsAbout(0, 255, 0));
    EXPECT_THAT(AtPixel(35, 5), IsAbout(255, 0, 0));
}

// A picture of 512 pixels fills a layer of the atlas by itself, so these three take three, added one frame at a time.
TEST_F(Picture, BatchesFromEveryLayerOfTheAtlasShareADrawAndKeepWhatWasThereBefore) {
    graphics.DrawFrame();
    const int emptyDraws = graphics.Statistics().drawCalls;
    Texture red(Bitmap(512, 512, Red));
    Texture green(Bitmap(512, 512, Green));
    Texture blue(Bitmap(512, 512, {0, 0, 255, 255}));
    Squares bar;
    // Each round after the first adds the new sheet and then red again, giving red, green, red,
    // blue, red across the 200 pixels. Drawing in every round makes the atlas grow while it is in
    // use.
    for (const Texture* sheet : {&red, &green, &blue}) {
        if (sheet != &red)
            bar.squares.push_back({{.texture = sheet}, 40.0f * static_cast<float>(bar.squares.size()), {}});
        bar.squares.push_back({{.texture = &red}, 40.0f * static_cast<float>(bar.squares.size()), {}});
        graphics.DrawFrame();
    }
    EXPECT_THAT(AtPixel(20, 20), IsAbout(255, 0, 0)) << "copied over as the atlas grew";
    EXPECT_THAT(AtPixel(60, 20), IsAbout(0, 255, 0));
    EXPECT_THAT(AtPixel(100, 20), IsAbout(255, 0, 0));
    EXPECT_THAT(AtPixel(140, 20), IsAbout(0, 0, 255));
    EXPECT_THAT(AtPixel(180, 20), IsAbout(255, 0, 0));
    EXPECT_EQ(graphics.Statistics().drawCalls, emptyDraws + 1);
}

TEST_F(Picture, AnOpaquePictureOverTheWholeScreenSparesDrawingTheWorldBehindIt) {
    AddCube(R"("materials/glow")", Zero, Vec3(4), "#FF0000");
    const auto cover = [&](const std::string& image) -> SceneObject& {
        return stage.SpawnJson(R"({"components": {"Canvas": {}}, "children": [{"components": {"Image": )" + image +
                               "}}]}");
    };
    struct Case {
        const char* image;
        bool hides;
    };
    const Case cases[] = {
        {R"({"sprite": "sprites/ui/loading", "cover": true})", true},
        {R"({"sprite": "sprites/ui/loading", "cover": true, "color": "#FFFFFFFE"})", false},
        {R"({"sprite": "sprites/ui/loading", "keepAspect": true})", false}, // It leaves a margin.
        {R"({"sprite": "sprites/ui/coin"})", false},                        // It has transparent corners.
    };
    std::vector<Bitmap> pictures;
    for (const auto& [image, hides] : cases) {
        SceneObject& shown = cover(image);
        pictures.push_back(graphics.Capture());
        // A single draw means the picture alone, with the cube behind it left out.
        EXPECT_EQ(graphics.Statistics().drawCalls == 1, hides) << image;
        // Gone at once, so that it does not lie over the next case.
        shown.DestroyNow();
    }
    int largestChange = 0;
    // The first two cases differ in an alpha of 255 against 254, so at most a 255th of the world
    // shows through in the second.
    for (std::size_t i = 0; i < pictures[0].pixels.size(); ++i) {
        const Color32 hidden = pictures[0].pixels[i], seen = pictures[1].pixels[i];
        largestChange = std::max(
            {largestChange, std::abs(hidden.r - seen.r), std::abs(hidden.g - seen.g), std::abs(hidden.b - seen.b)});
    }
    EXPECT_LE(largestChange, 2) << "the picture looks the same with the world behind it drawn";
}

} // namespace
} // namespace Engine
