#pragma once

#include "shell/levels/LevelsDatabase.h"

namespace Engine {
struct NavMeshData;
}

namespace Skyhaul {

class DropableItemSettings;

/// What every world needs: the list of them, the hero, the navigation mesh's data and the drops.
class GameSettings {
public:
    void Describe(Engine::Fields& fields);
    void Initialise() const;

    const Skyhaul::LevelsDatabase& LevelsDatabase() const { return levelsDatabase; }
    const Engine::Template& PlayerPrefab() const { return *playerPrefab; }
    const Engine::Asset<Engine::NavMeshData>& NavMeshData() const { return navMeshData; }
    const Engine::Asset<DropableItemSettings>& DropSettings() const { return dropSettings; }

private:
    Skyhaul::LevelsDatabase levelsDatabase;
    Engine::Asset<Engine::Template> playerPrefab;
    Engine::Asset<Engine::NavMeshData> navMeshData;
    Engine::Asset<DropableItemSettings> dropSettings;
};

} // namespace Skyhaul
