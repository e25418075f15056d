/*
 * Looks up a drop's source and its way of falling, takes an object from the source and throws it
 * to a spot that can be walked to. Initialise has to run first, since DropItem finds both in a
 * registry shared by these static methods. The registry copies the animations but holds bare
 * pointers to the drop items.
 */
#include "gameplay/drops/Drop.h"

#include "engine/core/Names.h"
#include "engine/core/PerRun.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavMeshPath.h"
#include "framework/utilities/CoreExtensions.h"
#include "gameplay/drops/DropableItemSettings.h"
#include "gameplay/drops/IDropableItem.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace Skyhaul {
namespace {

using Engine::Vec3;

constexpr float StartScatter = 0.3f; ///< Metres.
constexpr float RestingHeight = 0.1f;

struct DropRegistry {
    std::vector<IDropItem*> dropItems;
    std::vector<DropAnimation> dropAnimations;
};

DropRegistry& Registry() {
    return Engine::PerRun<DropRegistry>();
}

/// As near to `aim` as one can walk, so that nothing comes down in the water or in a rock.
Vec3 WithinReach(const Vec3& from, const Vec3& aim) {
    Engine::NavMeshPath path;
    // The last corner is where the walk ends, which may be short of the aim. With no path at all,
    // the aim is used as it is.
    return path.Calculate(from, aim) ? path.Corners().back() : aim;
}

} // namespace

void Drop::Initialise(DropableItemSettings& dropSettings) {
    Registry().dropAnimations = dropSettings.DropAnimations();
    // Taken by reference, as the registry keeps the item's address; a copy would be gone after its
    // turn of the loop.
    for (CustomDropItem& item : dropSettings.CustomDropItems()) RegisterDropItem(item);
}

void Drop::RegisterDropItem(IDropItem& dropItem) {
    Registry().dropItems.push_back(&dropItem);
    dropItem.Initialise();
}

IDropItem* Drop::GetDropItem(DropableItemType type) {
    const auto& items = Registry().dropItems;
    // The first match wins, so a second source registered for the same type is not reached from
    // here.
    const auto found = std::ranges::find(items, type, &IDropItem::DropItemType);
    return found == items.end() ? nullptr : *found;
}

const DropAnimation* Drop::GetAnimation(DropFallingStyle style) {
    const auto& animations = Registry().dropAnimations;
    const auto found = std::ranges::find(animations, style, &DropAnimation::FallStyle);
    return found == animations.end() ? nullptr : &*found;
}

Engine::SceneObject& Drop::DropItem(const DropData& dropData, const Vec3& spawnPosition, const Vec3& rotation,
                                    DropFallingStyle fallingStyle, float availableToPickDelay, float autoPickDelay,
                                    bool rewarded) {
    IDropItem* source = GetDropItem(dropData.dropType);
    const DropAnimation* animation = GetAnimation(fallingStyle);
    // Checked before an object is taken, so that a missing style leaves the pool as it was.
    if (!source || !animation) {
        throw std::logic_error(fmt::format("The drop settings have no {} that falls in the style {}.",
                                           Engine::NameOf(dropData.dropType), Engine::NameOf(fallingStyle)));
    }

    Engine::SceneObject& object = source->GetDropObject(dropData);
    // Flattened, the scatter moves the start sideways by at most 0.3 metres; the extra height
    // comes from the animation alone.
    const Vec3 scatter = Engine::Flat(Engine::Random::InsideUnitSphere()) * StartScatter;
    object.GetTransform().SetPositionAndRotation(spawnPosition + scatter + Engine::Up * animation->OffsetY(),
                                                 Engine::Euler(rotation));
    object.GetTransform().SetLocalScale(Engine::One);
    object.SetActive(true);

    // A radius of 2 gives bounds of 1.8 and 2.4 metres around the spawn point.
    const Vec3 aim =
        Orvelle::GetRandomPositionAroundObject(spawnPosition, 0.9f * animation->Radius(), 1.2f * animation->Radius());
    IDropableItem& item = *object.GetComponent<IDropableItem>();
    item.SetIsRewarded(rewarded);
    // Has to precede the throw: in ItemDropBehaviour it ends all pending tweens and the level-exit
    // subscription, which Throw then sets up.
    item.Initialise(dropData, availableToPickDelay, autoPickDelay, false);
    item.Throw(WithinReach(spawnPosition, aim) + Engine::Up * RestingHeight, animation->FallAnimationCurve(),
               animation->FallYAnimationCurve(), animation->FallTime());
    return object;
}

} // namespace Skyhaul
