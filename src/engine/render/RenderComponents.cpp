#include "engine/render/RenderComponents.h"

#include "engine/content/ComponentTypes.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshCombiner.h"
#include "engine/render/SpriteRenderer.h"

namespace Engine {

void RegisterRenderComponents() {
    ComponentTypes::Register<Camera, MeshRenderer, SkinnedMeshRenderer, MeshCombiner, Combinable, SpriteRenderer>();
}

} // namespace Engine
