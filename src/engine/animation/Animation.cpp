#include "engine/animation/Animation.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Rig.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/PerRun.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace Engine {

void RegisterAnimationComponents() {
    ComponentTypes::Register<Animator, ClipPlayer, Rig, TwoBoneConstraint>();
}

namespace Animation {
namespace {

constexpr float WatchMargin = 5.0f; ///< Metres: the tallest figure with its shadow, and a frame of camera travel.

template <class T>
struct Members {
    struct Entry {
        T* member; ///< Null where one has left.
        bool parked = false;
    };

    /// Events may enable and disable members on the way. Those that join wait for the next frame.
    void AnimateAll() {
        std::erase_if(list, [](const Entry& entry) { return !entry.member; });
        for (std::size_t index = 0, count = list.size(); index < count; ++index) {
            if (list[index].member && !list[index].parked) list[index].member->Animate();
        }
    }

    Entry* Find(const T& member) {
        const auto found = std::ranges::find(list, &member, &Entry::member);
        return found == list.end() ? nullptr : &*found;
    }

    std::vector<Entry> list; ///< In the order of their enabling.
};

struct Watcher {
    std::optional<Frustum> frustum; ///< Widened by the margin.

    bool Sees(const BoundingBox& box) const { return !frustum || frustum->Touches(box); }
};

/// Animators that only keep time out of the camera's reach. They are kept by the patch of ground where they stand, so
/// that a patch wholly out of view takes one test for all; one that was moved since it parked is tested on its own.
/// Nothing here reads their transforms until they move or their patch comes into view.
class Parking {
public:
    void MoveOn(float seconds) {
        for (Patch& patch : patches) patch.seen = patch.members > 0 && PerRun<Watcher>().Sees(patch.box);
        for (std::size_t index = 0; index < parked.size();) {
            const Transform& transform = *parked[index].transform;
            const bool moved = spots[index].moved;
            if ((moved || patches[spots[index].patch].seen) && IsWatched(transform)) {
                parked[index].animator->Unpark(); // The last one takes its place.
                continue;
            }
            if (moved) Respot(index);
            parked[index++].MoveOn(seconds);
        }
    }

    void Add(const Animator::Parked& entry) {
        Transform::AddMoveListener(&Parking::HearMove);
        parked.push_back(entry);
        spots.push_back(SpotOf(*entry.transform));
    }

    Animator::Parked Remove(const Animator& animator) {
        const auto found = std::ranges::find(parked, &animator, &Animator::Parked::animator);
        const auto index = static_cast<std::size_t>(found - parked.begin());
        const Animator::Parked entry = parked[index];
        Leave(spots[index]);
        parked[index] = parked.back();
        spots[index] = spots.back();
        parked.pop_back();
        spots.pop_back();
        return entry;
    }

private:
    static constexpr float PatchSize = 32.0f; ///< Metres.

    struct Spot {
        std::size_t patch;
        bool moved = false; ///< Since it was spotted.
    };

    struct Patch {
        glm::ivec2 key{};
        BoundingBox box; ///< Around where its members stand.
        int members = 0;
        bool seen = false; ///< In this frame.
    };

    Spot SpotOf(const Transform& transform) {
        const Vec3 position = transform.Position();
        const glm::ivec2 key(glm::floor(Vec2(position.x, position.z) / PatchSize));
        auto patch =
            std::ranges::find_if(patches, [&](const Patch& each) { return each.members > 0 && each.key == key; });
        if (patch == patches.end()) patch = std::ranges::find(patches, 0, &Patch::members);
        if (patch == patches.end()) patch = patches.insert(patch, Patch{});
        if (patch->members++ == 0) *patch = {.key = key, .box = {}, .members = 1};
        patch->box.Include(position);
        transform.WatchForMoves();
        return {static_cast<std::size_t>(patch - patches.begin())};
    }

    static void HearMove(const Transform& moved) {
        Parking& parking = PerRun<Parking>();
        for (std::size_t index = 0; index < parking.parked.size(); ++index) {
            if (parking.parked[index].transform == &moved) parking.spots[index].moved = true;
        }
    }

    void Leave(const Spot& spot) { --patches[spot.patch].members; }

    void Respot(std::size_t index) {
        Leave(spots[index]);
        spots[index] = SpotOf(*parked[index].transform);
    }

    std::vector<Animator::Parked> parked;
    std::vector<Spot> spots; ///< Beside `parked`.
    std::vector<Patch> patches;
};

} // namespace

void Step() {
    const Camera* camera = Camera::Main();
    PerRun<Watcher>().frustum = camera ? std::optional(camera->GetView().frustum.Widened(WatchMargin)) : std::nullopt;
    PerRun<Parking>().MoveOn(Time::Delta());
    PerRun<Members<Animator>>().AnimateAll();
    PerRun<Members<ClipPlayer>>().AnimateAll();
    PerRun<Members<Rig>>().AnimateAll();
}

template <class T>
void Join(T& member) {
    PerRun<Members<T>>().list.push_back({&member});
}

template <class T>
void Leave(T& member) {
    if (auto* entry = PerRun<Members<T>>().Find(member)) entry->member = nullptr;
}

void Park(const Animator::Parked& parked) {
    PerRun<Members<Animator>>().Find(*parked.animator)->parked = true;
    PerRun<Parking>().Add(parked);
}

Animator::Parked Unpark(const Animator& animator) {
    PerRun<Members<Animator>>().Find(animator)->parked = false;
    return PerRun<Parking>().Remove(animator);
}

template void Join(Animator&);
template void Join(ClipPlayer&);
template void Join(Rig&);
template void Leave(Animator&);
template void Leave(ClipPlayer&);
template void Leave(Rig&);

bool IsWatched(const Transform& transform) {
    const auto& frustum = PerRun<Watcher>().frustum;
    return !frustum || frustum->Holds(transform.Position());
}

} // namespace Animation
} // namespace Engine
