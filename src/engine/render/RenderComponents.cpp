/*
 * Makes the render components known to ComponentTypes, in two calls that differ only in the types
 * they list.
 */
#include "engine/render/RenderComponents.h"

#include "engine/content/ComponentTypes.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshCombiner.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/effects/LineRenderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/TrailRenderer.h"
#include "engine/render/rig/CameraBrain.h"

namespace Engine {

void RegisterRenderComponents() {
    // MeshFilter comes in through MeshRenderer.h, SkinnedMeshRenderer and Combinable through
    // MeshCombiner.h.
    ComponentTypes::Register<Camera, MeshFilter, MeshRenderer, SkinnedMeshRenderer, MeshCombiner, Combinable>();
    ComponentTypes::Register<SpriteRenderer, ParticleSystem, TrailRenderer, LineRenderer, CameraBrain, VirtualCamera>();
}

} // namespace Engine
