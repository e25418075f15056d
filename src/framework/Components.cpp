/*
 * Registers the framework's component types with the engine, grouped by area.
 */
#include "framework/Components.h"

#include "engine/content/ComponentTypes.h"
#include "framework/GlobalTimerTick.h"
#include "framework/Initialiser.h"
#include "framework/effects/FloatingTextBehaviour.h"
#include "framework/effects/FloatingTextController.h"
#include "framework/effects/ParticlesController.h"
#include "framework/physics/ColliderOperations.h"
#include "framework/physics/RagdollOperations.h"
#include "framework/pools/PoolManager.h"
#include "framework/tween/TweenComponent.h"

namespace Orvelle {

// The using lines are kept inside the function, so their names do not spread through the
// namespace.
void RegisterComponents() {
    using namespace Kestrune::Global::System;
    using Engine::ComponentTypes::Register;
    // Register takes its types as template arguments, so a new component needs its header included
    // above and a place in one of these lists.
    Register<Initialiser, GlobalTimerTick, PoolManager>();
    Register<ParticlesController, FloatingTextController, FloatingTextHitBehaviour, FloatingTextPopUpBehaviour>();
    Register<ScaleTweenComponent, RotateTweenComponent, ColorTweenComponent, FadeTweenComponent,
             AnchoredPositionTweenComponent>();
    Register<RigidbodyArrayOperations, RagdollOperations, ColliderOperations>();
}

} // namespace Orvelle
