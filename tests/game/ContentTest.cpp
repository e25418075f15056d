#include "game_support/GameStage.h"

#include "engine/animation/AnimatorController.h"
#include "engine/animation/Model.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/Fields.h"
#include "engine/content/Template.h"
#include "engine/platform/Application.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <map>
#include <string>

namespace Skyhaul {
namespace {

template <class T>
void Load(const std::string& name) {
    Engine::LoadAsset<T>(name);
}

struct Kind {
    std::string extension;
    void (*load)(const std::string& name);
};

/// How the files of each folder are read. The records of tuning and audio and the files at the top are what the game
/// reads as it starts, so the start of this test reads them all; the sprites' borders come with every sprite. Mixins,
/// ragdolls and the parts of templates name objects that only the templates applying them have, so those read them.
const std::map<std::string, Kind> KindByFolder{
    {"templates", {".json", Load<Engine::Template>}},
    {"worlds", {".json", Load<Engine::Template>}},
    {"ui", {".json", Load<Engine::Template>}},
    {"models", {".glb", Load<Engine::Model>}},
    {"sprites", {".png", Load<Engine::Sprite>}},
    {"sounds", {".ogg", Load<Engine::AudioClip>}},
    {"animators", {".json", Load<Engine::AnimatorController>}},
    {"materials", {".json", Load<Engine::Material>}},
};

TEST(Content, EveryTemplateModelSpriteSoundAnimatorAndMaterialLoadsWithoutComplaint) {
    const Testing::GameStage game;
    const std::filesystem::path root = Engine::Application::FindContentFolder();
    int loaded = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const std::filesystem::path file = entry.path().lexically_relative(root);
        const auto kind = KindByFolder.find(file.begin()->string());
        if (kind == KindByFolder.end() || file.extension() != kind->second.extension) continue;
        if (file.parent_path().filename() == "parts") continue;
        const std::string name = (file.parent_path() / file.stem()).generic_string();
        EXPECT_NO_THROW(kind->second.load(name)) << name;
        ++loaded;
    }
    EXPECT_GT(loaded, 400); // The walk found the content.
    EXPECT_EQ(game.log.Problems(), "");
}

TEST(Content, StopsTheStartAtAnEmptyLadderAFigureOutOfItsRangeAndAMissingWorldNamingTheFileAndTheField) {
    struct Mistake {
        std::string file;
        std::string sound; ///< What the shipped file says, or nothing for all of it,
        std::string wrong; ///< and what a slip of the designer's makes of it.
        std::string expected;
    };
    const Mistake mistakes[] = {
        {"tuning/ladders/weapon.json", "", R"({"components": {"Armory": {"weaponUpgrades": []}}})",
         "at /components/Armory/weaponUpgrades: expected at least one item"},
        {"tuning/ladders/weapon.json", "", R"({"components": {"Armory": {"weaponUpgradeZero": {"power": 0}}}})",
         "at /components/Armory: expected weaponUpgrades with at least one item"},
        {"tuning/weapons/bat.json", R"("attackCooldown": 0.23)", R"("attackCooldown": -0.23)",
         "at /attackCooldown: expected a number of 0 or more, found -0.23"},
        {"tuning/weapons/bat.json", R"("damage": [22, 28])", R"("damage": [22, -28])",
         "at /damage: expected numbers of 0 or more"},
        {"templates/enemies/melee.json", R"("damage": [6, 9])", R"("damage": [6, -9])",
         "at /components/MeleeEnemy/stats/damage: expected numbers of 0 or more"},
        {"tuning/game_settings.json", R"("worlds/candy")", R"("worlds/cnady")",
         "at /levelsDatabase/worlds/3/levelPrefab: content/worlds/cnady.json"},
    };
    for (const Mistake& mistake : mistakes) {
        const auto start = [&] {
            Testing::GameStage game({.prepare = [&] {
                std::string text = Engine::ContentFiles::Read(mistake.file);
                const std::size_t at = mistake.sound.empty() ? 0 : text.find(mistake.sound);
                ASSERT_NE(at, std::string::npos) << mistake.file;
                const std::size_t length = mistake.sound.empty() ? text.size() : mistake.sound.size();
                Engine::ContentFiles::Provide(mistake.file, text.replace(at, length, mistake.wrong));
            }});
        };
        EXPECT_THAT(start, testing::ThrowsMessage<Engine::ContentError>(
                               testing::HasSubstr(mistake.file + ": " + mistake.expected)));
    }
}

} // namespace
} // namespace Skyhaul
