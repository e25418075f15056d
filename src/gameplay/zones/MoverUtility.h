#pragma once

#include "engine/scene/SceneObject.h"

namespace Skyhaul {

class Mover;

/// Batches of movers. Start each routine on a component that stays active until the batch has arrived.
class MoverUtility {
public:
    using Movers = std::vector<Engine::Ref<Mover>>;

    static constexpr std::string_view wadOfMoneyPoolName = "WadOfMoney";
    static constexpr std::string_view keyMoverPoolName = "KeyMover";

    /// An active mover from that scene pool; null when it has none to give.
    template <class T>
    static T* Fetch(std::string_view poolName) {
        Engine::SceneObject* object = FetchObject(poolName);
        return object ? object->GetComponent<T>() : nullptr;
    }

    // Both send the last of the list first, and each next one `moveDelay` seconds later.
    static Engine::Routine MoveMoneyTowardsTarget(std::vector<Engine::Ref<Engine::Transform>> startTransforms,
                                                  Engine::Ref<Engine::Transform> targetPoint, float moveDelay);
    static Engine::Routine MoveMoneyTowardsTargetHostage(Movers wadOfMoneyMovers,
                                                         Engine::Ref<Engine::Transform> targetPoint, float moveDelay);
    static Engine::Routine UpdateMoversUntilAllReached(Movers movers);

private:
    static Engine::SceneObject* FetchObject(std::string_view poolName);
};

} // namespace Skyhaul
