/*
 * Describes the content fields of vehicles and their speed steps, and states what the vehicle list
 * must satisfy.
 */
#include "progression/vendors/Transport.h"

#include "engine/content/Fields.h"
#include "engine/content/Template.h"
#include "engine/render/Sprite.h"

namespace Skyhaul {

void SpeedTransportUpgrade::Describe(Engine::Fields& fields) {
    Upgrade::Describe(fields);
    fields("movementSettings", movementSettings);
}

void Transport::Describe(Engine::Fields& fields) {
    fields("nameTransport", title);
    fields("prefabTransport", prefab);
    fields("spriteTransport", picture);
    fields("spriteForButtonTransport", spriteForButtonTransport);
    // Movement before any purchase; the list that follows starts at level 1.
    fields("speedTransportUpgradeZero", speed.zero);
    fields("speedTransportUpgrades", speed.steps, Engine::NotEmpty());
    CatalogueEntry::Describe(fields);
}

void TransportDatabase::Describe(Engine::Fields& fields) {
    fields("transports", transports);
    // GetTransport takes the index modulo the count, which an empty list would make a division by
    // zero.
    fields.Check(!transports.empty(), "at least one vehicle");
    fields.Check(HaveOwnNames(transports), "vehicles of different names, which are their save keys");
}

} // namespace Skyhaul
