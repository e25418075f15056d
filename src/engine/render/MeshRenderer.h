#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

class Mesh;

/// Shows a mesh. All renderers with the same mesh and material share one draw call.
class MeshRenderer : public Renderer {
public:
    const Asset<Mesh>& SharedMesh() const { return mesh; }
    /// Null shows nothing.
    virtual void SetSharedMesh(Asset<Mesh> shared) { mesh = std::move(shared); }

    BoundingBox WorldBounds() const override;
    void Describe(Fields& fields) override;
    void Draw(DrawList& list) override;

private:
    Asset<Mesh> mesh;
};

} // namespace Engine
