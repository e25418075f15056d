/*
 * Switches a pile of wads between locked, unlocked and collected, and sends wads to the player
 * when he takes it. ActivatePack and DeactivatePack both show every wad, and the texture offset
 * tells a ready pile from a locked one. SetStatus keeps the collider and the dust in step with the
 * status, so both are on only while the pile is unlocked.
 */
#include "gameplay/zones/MoneyPack.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "gameplay/character/MoneyInventory.h"
#include "gameplay/zones/MoverUtility.h"
#include "gameplay/zones/RedMessage.h"

#include <algorithm>

namespace Skyhaul {
namespace {

constexpr float GreyedOffset = -0.175f; ///< Across the money texture.

} // namespace

void MoneyPack::Describe(Engine::Fields& fields) {
    fields("packCollider", packCollider);
    fields("childObjects", childObjects);
    fields("dustParticle", dustParticle);
}

void MoneyPack::ActivatePack() {
    // RemovePack may have hidden the whole object, so it is shown again before its parts are set.
    Object().SetActive(true);
    SetStatus(MoneyPackStatus::Unlocked);
    ActivateChildObjects();
}

void MoneyPack::DeactivatePack() {
    Object().SetActive(true);
    SetStatus(MoneyPackStatus::Locked);
    ResetChildObjects();
}

void MoneyPack::CollectEntirePack(MoneyInventory& inventory, Engine::Transform& targetPoint) {
    if (inventory.GetAvailableSlots() <= 0) {
        ShowFloatingTextRedMessage("FULL!");
        return Engine::Log::Info("The money inventory is full.");
    }
    // With 24 wads and room for 10, count is 10. The other 14 stay visible but cannot be taken
    // later, since GetActiveChildCount gives 0 once the status is Collected.
    const int count = std::min(GetActiveChildCount(), inventory.GetAvailableSlots());
    if (count <= 0) return Engine::Log::Info("The pack has no wads to take.");

    inventory.IncrementMoneySlots(count);
    StartRoutine(MoverUtility::MoveMoneyTowardsTarget(DeactivateChildObjectsAndGetTransform(count), &targetPoint,
                                                      DEFAULT_MOVE_DELAY));
    SetStatus(MoneyPackStatus::Collected);
}

// Moves no wads, so a caller that wants their number must read GetActiveChildCount beforehand.
void MoneyPack::CollectPackFromHostage() {
    SetStatus(MoneyPackStatus::Collected);
    RemovePack();
}

int MoneyPack::GetActiveChildCount() const {
    if (moneyPackStatus != MoneyPackStatus::Unlocked) return 0;
    return static_cast<int>(std::ranges::count_if(childObjects, [](const auto& wad) { return wad->IsActive(); }));
}

void MoneyPack::SetStatus(MoneyPackStatus status) {
    moneyPackStatus = status;
    const bool collectable = status == MoneyPackStatus::Unlocked;
    packCollider->SetEnabled(collectable);
    if (collectable) {
        dustParticle->Play();
    } else {
        dustParticle->Stop();
    }
}

std::vector<Engine::Ref<Engine::Transform>> MoneyPack::DeactivateChildObjectsAndGetTransform(int countToDeactivate) {
    std::vector<Engine::Ref<Engine::Transform>> taken;
    for (const auto& wad : childObjects) {
        // Hidden wads are passed over without counting, so the result is shorter than asked when
        // too few are showing.
        if (std::ssize(taken) == countToDeactivate) break;
        if (!wad->IsActive()) continue;
        wad->SetActive(false);
        taken.emplace_back(&wad->GetTransform());
    }
    return taken;
}

void MoneyPack::ActivateChildObjects() {
    ShowChildObjects(0.0f);
}

void MoneyPack::ResetChildObjects() {
    ShowChildObjects(GreyedOffset);
}

void MoneyPack::ShowChildObjects(float offsetX) {
    for (const auto& wad : childObjects) {
        wad->SetActive(true);
        ChangeMaterial(*wad, offsetX);
    }
}

void MoneyPack::ChangeMaterial(Engine::SceneObject& child, float offsetX) {
    auto* renderer = child.GetComponent<Engine::Renderer>();
    if (!renderer) return Engine::Log::Warning("The wad {} has no renderer.", child.Name());

    Engine::PropertyBlock block;
    // Starting from the renderer's own block keeps its other properties. A window of all zeros is
    // taken as not set and replaced by the material's, so that only the offset in z changes; the
    // shared material itself is not touched.
    renderer->GetPropertyBlock(block);
    Engine::Vec4 window = block.GetVector(Engine::Property::TextureWindow);
    if (window == Engine::Vec4(0.0f)) window = renderer->SharedMaterial()->GetVector(Engine::Property::TextureWindow);
    window.z = offsetX;
    block.SetVector(Engine::Property::TextureWindow, window);
    renderer->SetPropertyBlock(block);
}

} // namespace Skyhaul
