/*
 * Notes a dropped object's life number, so that a later take-back touches only that same drop,
 * still unpicked.
 */
#include "gameplay/drops/DropClaim.h"

#include "engine/scene/SceneObject.h"

namespace Skyhaul {

DropClaim::DropClaim(Engine::SceneObject& dropped) : item(dropped.GetComponent<IDropableItem>()), life(item->Life()) {}

void DropClaim::TakeBack() const {
    if (IsLying()) item->Pick(false);
}

} // namespace Skyhaul
