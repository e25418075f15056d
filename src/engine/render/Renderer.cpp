#include "engine/render/Renderer.h"

#include "engine/content/Fields.h"
#include "engine/render/Camera.h"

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
    if (!ownsMaterial) material = std::make_shared<Material>(*material);
    ownsMaterial = true;
    return material;
}

void Renderer::Describe(Fields& fields) {
    fields("material", material);
    properties.DescribeProperties(fields);
}

} // namespace Engine
