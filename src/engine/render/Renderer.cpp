/*
 * Holds what renderers have in common: the visibility test, the material, and the bounds and
 * drawing of a rigid mesh. The material is shared until OwnMaterial replaces it with a copy, and
 * SetSharedMaterial ends that ownership.
 */
#include "engine/render/Renderer.h"

#include "engine/content/Fields.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"

namespace Engine {

bool Renderer::IsVisible() const {
    const Camera* camera = Camera::Main();
    return camera && IsActiveAndEnabled() && camera->Sees(WorldBounds());
}

void Renderer::SetSharedMaterial(Asset<Material> shared) {
    material = std::move(shared);
    ownsMaterial = false;
}

const Asset<Material>& Renderer::OwnMaterial() {
    if (!material) throw std::logic_error(Object().Name() + " has no material to copy");
    // Copies only on the first call; later ones return the same copy, so changes to it add up and
    // do not reach the shared material.
    if (!ownsMaterial) material = std::make_shared<Material>(*material);
    ownsMaterial = true;
    return material;
}

BoundingBox Renderer::RigidBounds(const Mesh* mesh) const {
    return mesh ? mesh->LocalBounds().Transformed(GetTransform().LocalToWorld()) : BoundingBox{};
}

void Renderer::DrawRigid(DrawList& list, const Mesh* mesh) const {
    if (mesh && material) list.AddMesh(*mesh, *material, GetTransform().LocalToWorld(), &properties);
}

void Renderer::Describe(Fields& fields) {
    fields("material", material);
    properties.DescribeProperties(fields);
}

} // namespace Engine
