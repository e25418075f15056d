/*
 * Draws and measures whatever mesh the filter holds at that moment, so a mesh set on the filter
 * later shows without telling the renderer.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

BoundingBox MeshRenderer::WorldBounds() const {
    return RigidBounds(ShownMesh());
}

void MeshRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Check(GetComponent<MeshFilter>() != nullptr, "a MeshFilter on the same object");
}

void MeshRenderer::OnCreate() {
    filter = GetComponent<MeshFilter>();
    // Not fatal: ShownMesh stays null, which draws nothing and gives a default box.
    if (!filter)
        Log::Warning("The renderer of \"{}\" has no MeshFilter beside it, and shows nothing.", Object().Name());
}

void MeshRenderer::Draw(DrawList& list) {
    DrawRigid(list, ShownMesh());
}

} // namespace Engine
