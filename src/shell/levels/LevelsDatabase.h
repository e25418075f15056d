#pragma once

#include "engine/content/Asset.h"

#include <string>
#include <vector>

namespace Engine {
class Fields;
class Template;
} // namespace Engine

namespace Skyhaul {

class World {
public:
    void Describe(Engine::Fields& fields);
    void Initialise() const {}

    /// Its root carries the world's `ZoneManager`. Read and checked whole when the world is first played, so that the
    /// scenery of the worlds not played takes no memory.
    const Engine::Template& LevelPrefab() const;
    /// Starts reading the models that its template names, for the world that is to be played next.
    void ReadModelsAhead() const;

private:
    std::string levelPrefab;
};

/// The worlds in the order of play. They repeat without end.
class LevelsDatabase {
public:
    void Describe(Engine::Fields& fields);
    void Initialise() const;

    int GetWorldsAmount() const { return static_cast<int>(worlds.size()); }
    const World& GetWorld(int index) const; ///< Any index wraps into the list.

private:
    std::vector<World> worlds;
};

} // namespace Skyhaul
