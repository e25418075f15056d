#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"
#include "gameplay/character/ArmorPart.h"

#include <bitset>
#include <optional>

namespace Engine {
class Combinable;
class Mesh;
class SkinnedMeshRenderer;
} // namespace Engine

namespace Skyhaul {

enum class ItemType;

/// Swaps the meshes that the hero wears, and has his combined mesh rebuilt once for all the changes of a frame.
class ArmorMeshHandler final : public Engine::Component {
public:
    static std::optional<ArmorPart> TryConvertItemTypeToArmorPart(ItemType type); ///< Nothing for a weapon.

    void SetArmorMesh(ArmorPart part, const Engine::Asset<Engine::Mesh>& mesh);

private:
    static constexpr std::size_t PartCount = 5;

    void Describe(Engine::Fields& fields) override;
    void Update() override;

    // All by `ArmorPart`.
    std::array<Engine::Ref<Engine::SkinnedMeshRenderer>, PartCount> renderers;
    std::array<Engine::Ref<Engine::Combinable>, PartCount> combinables; ///< Those without one are not combined.
    std::bitset<PartCount> partsToUpdate;
    bool needsUpdate = false; ///< Some part has changed since the last rebuild.
};

} // namespace Skyhaul
