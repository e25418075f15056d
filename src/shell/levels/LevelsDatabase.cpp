#include "shell/levels/LevelsDatabase.h"

#include "engine/content/Fields.h"
#include "engine/content/Template.h"

namespace Skyhaul {

void World::Describe(Engine::Fields& fields) {
    fields("levelPrefab", levelPrefab);
    fields.Check(levelPrefab != nullptr, "a level template");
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
    return worlds[static_cast<std::size_t>((index % amount + amount) % amount)];
}

} // namespace Skyhaul
