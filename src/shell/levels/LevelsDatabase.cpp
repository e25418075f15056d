/*
 * Holds the list of worlds as template paths, checks the paths when the settings are read, and
 * loads a template only when LevelPrefab is called.
 */
#include "shell/levels/LevelsDatabase.h"

#include "engine/animation/ModelsAhead.h"
#include "engine/content/Fields.h"
#include "engine/content/Template.h"
#include "engine/content/TemplateModels.h"

namespace Skyhaul {

void World::Describe(Engine::Fields& fields) {
    if (const std::optional<Engine::Value> name = fields.Take("levelPrefab")) {
        levelPrefab = name->AsText();
        try {
            // Called only to find out whether the file exists; its result is dropped, and a
            // missing file is reported against this field. A field left out altogether is caught
            // by the check below.
            Engine::Value::OfFile(levelPrefab);
        } catch (const Engine::MissingFile& missing) {
            name->Fail(missing.what());
        }
    }
    fields.Check(!levelPrefab.empty(), "a level template");
}

const Engine::Template& World::LevelPrefab() const {
    return *Engine::LoadAsset<Engine::Template>(levelPrefab);
}

void World::ReadModelsAhead() const {
    for (const std::string& model : Engine::ModelsOfTemplate(levelPrefab)) Engine::ModelsAhead::ReadAhead(model);
}

void LevelsDatabase::Describe(Engine::Fields& fields) {
    fields("worlds", worlds, Engine::NotEmpty());
    fields.Check(!worlds.empty(), "at least one world");
}

void LevelsDatabase::Initialise() const {
    for (const World& world : worlds) world.Initialise();
}

const World& LevelsDatabase::GetWorld(int index) const {
    const int amount = GetWorldsAmount();
    // The second remainder brings negative indexes into range: with three worlds, 7 gives 1, and
    // -1 gives -1 + 3 = 2. The list must not be empty, which Describe checks, or this would divide
    // by zero.
    return worlds[static_cast<std::size_t>((index % amount + amount) % amount)];
}

} // namespace Skyhaul
