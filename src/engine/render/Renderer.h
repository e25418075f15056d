#pragma once

#include "engine/render/BoundingBox.h"
#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace Engine {

class Mesh;

/// A component that shows its object while it is enabled.
class Renderer : public Component, public Drawable {
public:
    /// Whether it is enabled and within the main camera's view, drawn or not.
    bool IsVisible() const;
    virtual BoundingBox WorldBounds() const = 0;

    /// The material as it is shared with other renderers.
    const Asset<Material>& SharedMaterial() const { return material; }
    void SetSharedMaterial(Asset<Material> shared);
    /// A copy of the material for this renderer alone, made on first use. Throws when there is no material.
    const Asset<Material>& OwnMaterial();

    /// Copies this renderer's overrides into `block`.
    void GetPropertyBlock(PropertyBlock& block) const { block = properties; }
    void SetPropertyBlock(const PropertyBlock& block) { properties = block; }

    void Describe(Fields& fields) override;

protected:
    const PropertyBlock& Properties() const { return properties; }

    // A mesh that moves with this object as a whole; a null one is nowhere and draws nothing.
    BoundingBox RigidBounds(const Mesh* mesh) const;
    void DrawRigid(DrawList& list, const Mesh* mesh) const;

private:
    void OnEnable() override { SetShown(true); }
    void OnDisable() override { SetShown(false); }

    Asset<Material> material;
    PropertyBlock properties;
    bool ownsMaterial = false;
};

} // namespace Engine
