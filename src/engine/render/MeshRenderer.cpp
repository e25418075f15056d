#include "engine/render/MeshRenderer.h"

#include "engine/content/Fields.h"
#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"

namespace Engine {

BoundingBox MeshRenderer::WorldBounds() const {
    return mesh ? mesh->LocalBounds().Transformed(GetTransform().LocalToWorld()) : BoundingBox{};
}

void MeshRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("mesh", mesh);
}

void MeshRenderer::Draw(DrawList& list) {
    if (mesh && SharedMaterial()) list.AddMesh(*mesh, *SharedMaterial(), GetTransform().LocalToWorld(), &Properties());
}

} // namespace Engine
