#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace Engine {

class Mesh;

/// Holds the mesh that the `MeshRenderer` on the same object shows.
class MeshFilter final : public Component {
public:
    const Asset<Mesh>& SharedMesh() const { return mesh; }
    /// Null shows nothing.
    void SetSharedMesh(Asset<Mesh> shared) { mesh = std::move(shared); }

    void Describe(Fields& fields) override;

private:
    Asset<Mesh> mesh;
};

} // namespace Engine
