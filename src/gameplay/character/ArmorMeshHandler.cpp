/*
 * Puts new meshes on the hero's armour renderers and delays the costlier refresh of the combined
 * mesh to the next Update. SetArmorMesh marks the part it changed, and Update refreshes the marked
 * parts in one pass and clears the marks. Several changes to one part between two updates
 * therefore cost a single refresh.
 */
#include "gameplay/character/ArmorMeshHandler.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshCombiner.h"
#include "progression/items/ItemType.h"

namespace Skyhaul {
namespace {

// The enum's values run from 0 to 4 and serve as slots in the arrays and the bitset, so a new part
// also needs a larger PartCount.
constexpr std::size_t IndexOf(ArmorPart part) {
    return static_cast<std::size_t>(part);
}

} // namespace

std::optional<ArmorPart> ArmorMeshHandler::TryConvertItemTypeToArmorPart(ItemType type) {
    switch (type) {
    case ItemType::Head: return ArmorPart::Headdress;
    case ItemType::Torso: return ArmorPart::Torso;
    case ItemType::Legs: return ArmorPart::Legs;
    case ItemType::Gloves: return ArmorPart::Gloves;
    case ItemType::Boots: return ArmorPart::Boots;
    default: return std::nullopt;
    }
}

// Each name is tied to its slot through the enum, so the order of these lines does not matter.
void ArmorMeshHandler::Describe(Engine::Fields& fields) {
    fields("headdressRenderer", renderers[IndexOf(ArmorPart::Headdress)]);
    fields("torsoRenderer", renderers[IndexOf(ArmorPart::Torso)]);
    fields("bootsRenderer", renderers[IndexOf(ArmorPart::Boots)]);
    fields("glovesRenderer", renderers[IndexOf(ArmorPart::Gloves)]);
    fields("legsRenderer", renderers[IndexOf(ArmorPart::Legs)]);
    fields("headdressCombinable", combinables[IndexOf(ArmorPart::Headdress)]);
    fields("torsoCombinable", combinables[IndexOf(ArmorPart::Torso)]);
    fields("bootsCombinable", combinables[IndexOf(ArmorPart::Boots)]);
    fields("glovesCombinable", combinables[IndexOf(ArmorPart::Gloves)]);
    fields("legsCombinable", combinables[IndexOf(ArmorPart::Legs)]);
}

void ArmorMeshHandler::SetArmorMesh(ArmorPart part, const Engine::Asset<Engine::Mesh>& mesh) {
    if (!mesh) return Engine::Log::Warning("No mesh is assigned for the armour part {}.", Engine::NameOf(part));
    Engine::SkinnedMeshRenderer* const renderer = renderers[IndexOf(part)];
    if (!renderer) return Engine::Log::Warning("The armour part {} has no renderer.", Engine::NameOf(part));

    // Reached only with both a mesh and a renderer; a refused call marks nothing and causes no
    // refresh.
    renderer->SetSharedMesh(mesh);
    partsToUpdate.set(IndexOf(part));
    needsUpdate = true;
    Engine::Log::Info("The armour part {} is now {}.", Engine::NameOf(part), mesh->Name());
}

void ArmorMeshHandler::Update() {
    if (!needsUpdate) return;
    for (std::size_t part = 0; part < PartCount; ++part) {
        // A part without a combinable shows its new mesh through its renderer alone, and its mark
        // is still cleared below.
        if (!partsToUpdate[part] || !combinables[part]) continue;
        combinables[part]->ClearCache();
        combinables[part]->RefreshStatus();
    }
    partsToUpdate.reset();
    needsUpdate = false;
}

} // namespace Skyhaul
