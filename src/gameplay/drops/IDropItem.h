#pragma once

#include "gameplay/drops/DropData.h"

namespace Engine {
class SceneObject;
}

namespace Skyhaul {

/// The source of one type's drop objects.
class IDropItem {
public:
    virtual DropableItemType DropItemType() const = 0;
    virtual void Initialise() = 0;
    virtual void Unload() = 0; ///< Takes every object back.
    virtual Engine::SceneObject& GetDropObject(const DropData& dropData) = 0;

protected:
    ~IDropItem() = default;
};

} // namespace Skyhaul
