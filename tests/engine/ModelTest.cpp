/*
 * Loads a small GLB puppet, whole, damaged or read in advance, and checks the result. The first
 * two tests provide bytes to the content files under a name; the last writes files to a temporary
 * folder for ModelsAhead to read. Asset names leave out the .glb ending, and a # picks a mesh or
 * clip inside the model. Damage has to surface as a ContentError that names the file, whether it
 * was read on demand or ahead.
 */
#include "engine/animation/Model.h"
#include "engine/PuppetModel.h"
#include "engine/animation/ModelsAhead.h"
#include "engine/content/Fields.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "support/Stage.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Models, ExpandIntoGameSpaceWithoutTurningInsideOut) {
    Testing::Stage stage;
    ContentFiles::Provide("puppet.glb", Testing::PuppetModel());
    stage.SpawnJson(R"({"model": "puppet", "overrides": {"Arm": {"position": [0, 0, 1]}}})");

    // In the file the body stands at x = 1 and faces +x.
    EXPECT_LT(Distance(stage.Find("Body/Arm").GetTransform().Position(), {-2, 2, 3}), 1e-3f);
    const Asset<Mesh> mesh = stage.Find<MeshFilter>("Body").SharedMesh();
    EXPECT_EQ(mesh, LoadAsset<Mesh>("puppet#Body"));
    const auto corner = [&](int index) { return mesh->Data().positions[mesh->Data().indices[index]]; };
    EXPECT_EQ(corner(0), Vec3(-1, 0, 0));
    // glTF is right-handed, and bringing it into a left-handed space mirrors it, which turns the
    // triangles round unless their corners are reordered. The cross product of two edges shows
    // that the face points forward.
    EXPECT_EQ(glm::cross(corner(1) - corner(0), corner(2) - corner(0)), Forward);
    EXPECT_THAT([] { LoadAsset<AnimationClip>("puppet#Dance"); },
                ThrowsMessage<ContentError>(HasSubstr("puppet.glb: there is no clip \"Dance\"")));
}

TEST(Models, DamageGivesAnErrorThatNamesTheFile) {
    Testing::Stage stage;
    const std::string sound = Testing::PuppetModel();
    const auto with = [&](std::string_view from, std::string_view to) {
        // Works on a copy, so each case has one fault. Every replacement below is as long as what
        // it replaces, which keeps the lengths stored in the GLB right. If the text is not found,
        // replace throws.
        return std::string(sound).replace(sound.find(from), from.size(), to);
    };
    for (const std::string& bytes : {
             std::string(),
             sound.substr(0, sound.size() - 4),
             with(R"("children": [1])", R"("children": [0])"),
             with(R"("mesh": 0)", R"("mesh": 7)"),
             with(R"("byteOffset": 128)", R"("byteOffset": 132)"),
             with(R"("byteOffset": 116)", R"("byteOffset":  32)"), // Corners that do not exist.
             with(R"("output": 1)", R"("output": 4)"),
             with(R"("time": 0.5)", R"("tame": 0.5)"),
         }) {
        ContentFiles::Provide("broken.glb", bytes);
        EXPECT_THAT([] { Model::Load("broken"); }, ThrowsMessage<ContentError>(HasSubstr("broken.glb")));
    }
}

TEST(Models, ReadAheadAreAsReadInTurnAndKeepTheirFaultsForWhenTheyAreAskedForButForTheFolderLeftOutUntilAsked) {
    const std::string sound = Testing::PuppetModel();
    const Testing::TemporaryFolder content;
    content.Write("models/puppet.glb", sound);
    content.Write("models/deeper/broken.glb", sound.substr(0, sound.size() - 4));
    content.Write("models/notes.txt", "not a model");
    content.Write("models/worlds/far.glb", sound);
    content.Write("models/worlds/cracked.glb", sound.substr(0, sound.size() - 4));
    content.Write("models/worlds_old/near.glb", sound);
    // Nothing below names this object again; the static calls on Model and ModelsAhead reach what
    // it has read.
    const ModelsAhead ahead(content.Path(), "models/worlds");

    const Asset<Model> early = Model::Load("models/puppet");
    // The same bytes read directly are the yardstick. The two models are separate objects, so
    // names, parents and mesh positions are compared by content.
    const Asset<Model> inTurn = Model::Read("models/puppet", sound);
    ASSERT_EQ(early->nodes.size(), inTurn->nodes.size());
    for (std::size_t index = 0; index < early->nodes.size(); ++index) {
        const Model::Node& node = early->nodes[index];
        EXPECT_EQ(node.name, inTurn->nodes[index].name);
        EXPECT_EQ(node.parent, inTurn->nodes[index].parent);
        if (node.mesh) {
            EXPECT_EQ(node.mesh->Data().positions, inTurn->nodes[index].mesh->Data().positions);
        }
    }
    EXPECT_EQ(early->clips.size(), inTurn->clips.size());
    EXPECT_FALSE(ModelsAhead::Take("models/puppet")) << "each is handed out once";

    // The fault met while reading ahead did not disturb the other models; it is thrown here, when
    // the model is asked for.
    EXPECT_THAT([] { Model::Load("models/deeper/broken"); },
                ThrowsMessage<ContentError>(HasSubstr("models/deeper/broken.glb")));
    EXPECT_FALSE(ModelsAhead::Take("models/notes"));
    EXPECT_FALSE(ModelsAhead::Take("models/worlds/far")) << "left for when it is wanted";
    EXPECT_TRUE(ModelsAhead::Take("models/worlds_old/near")) << "only that folder is left out";

    for (const std::string name : {"models/worlds/far", "models/worlds/cracked", "models/notes"})
        ModelsAhead::ReadAhead(name);
    EXPECT_TRUE(ModelsAhead::Take("models/worlds/far"));
    EXPECT_THAT([] { Model::Load("models/worlds/cracked"); },
                ThrowsMessage<ContentError>(HasSubstr("models/worlds/cracked.glb")));
    EXPECT_FALSE(ModelsAhead::Take("models/notes")) << "only those left out are read when asked";
}

} // namespace
} // namespace Engine
