#pragma once

#include "engine/core/Ref.h"
#include "gameplay/drops/IDropableItem.h"

namespace Skyhaul {

/// What a thrower keeps of a drop. It lapses when the drop is picked, so it never reaches the pooled object's next
/// life.
class DropClaim {
public:
    DropClaim() = default;
    explicit DropClaim(Engine::SceneObject& dropped);

    bool IsLying() const { return item && item->Life() == life && !item->IsPicked(); }
    void TakeBack() const; ///< Removes it, crediting nothing, if it still lies there.

private:
    Engine::Ref<IDropableItem> item;
    int life = 0;
};

} // namespace Skyhaul
