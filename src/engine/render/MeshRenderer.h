#pragma once

#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"

namespace Engine {

/// Shows the mesh of the `MeshFilter` on its object, which it finds when the object is first active. All renderers
/// with the same mesh and material share one draw call.
class MeshRenderer final : public Renderer {
public:
    BoundingBox WorldBounds() const override;
    void Describe(Fields& fields) override;
    void Draw(DrawList& list) override;

private:
    void OnCreate() override;
    const Mesh* ShownMesh() const { return filter ? filter->SharedMesh().get() : nullptr; }

    Ref<MeshFilter> filter;
};

} // namespace Engine
