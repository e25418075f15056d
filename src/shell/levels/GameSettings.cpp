/*
 * Reads the settings that all worlds share, checks that none of the four is absent, and hands the
 * drop settings on to Drop.
 */
#include "shell/levels/GameSettings.h"

#include "engine/content/Fields.h"
#include "engine/content/Template.h"
#include "engine/navigation/NavMeshData.h"
#include "gameplay/drops/Drop.h"
#include "gameplay/drops/DropableItemSettings.h"

namespace Skyhaul {

void GameSettings::Describe(Engine::Fields& fields) {
    fields("levelsDatabase", levelsDatabase);
    fields("playerPrefab", playerPrefab);
    fields("navMeshData", navMeshData);
    fields("dropSettings", dropSettings);
    fields.Check(levelsDatabase.GetWorldsAmount() > 0 && playerPrefab && navMeshData && dropSettings,
                 "worlds, a hero, navigation data and drop settings");
}

// Needs Describe to have filled dropSettings, because the asset is dereferenced here.
void GameSettings::Initialise() const {
    Drop::Initialise(*dropSettings);
}

} // namespace Skyhaul
