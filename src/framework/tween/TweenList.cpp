/*
 * Keeps the cases of a loop packed at the front of a vector, where the index of each is also its
 * `activeId`. Add appends, Step walks the entries and then removes those queued as killed, and
 * Reorganize closes the holes that this leaves. Handles in the vector keep the cases alive, so the
 * raw pointers in the queue hold until Remove.
 */
#include "framework/tween/TweenList.h"

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Time.h"

namespace Orvelle {
namespace {

constexpr std::size_t Growth = 50;

struct Loops {
    TweenList updateTweens{"[Tween]: The amount of the tweens (update) was adjusted. Current size - "};
    TweenList fixedTweens{"[Tween]: The amount of the tweens (fixed) was adjusted. Current size - "};
    TweenList lateTweens{"[Tween]: The amount of the tweens (late) was adjusted. Current size - "};
};

} // namespace

TweenList* TweenList::Of(TweenType type) {
    auto& loops = Engine::PerRun<Loops>();
    switch (type) {
    case TweenType::Tick: return &loops.updateTweens;
    case TweenType::FixedTick: return &loops.fixedTweens;
    case TweenType::LateTick: return &loops.lateTweens;
    }
    return nullptr;
}

void TweenList::Allocate(int capacity) {
    // Comes before the resize, which could otherwise cut off running cases that still carry an
    // index.
    Clear();
    tweens.resize(static_cast<std::size_t>(std::max(capacity, 0)));
    killingTweens.reserve(tweens.size());
    allocated = true;
}

void TweenList::Add(const TweenHandle& tween) {
    if (!allocated) throw std::logic_error("[Tween]: A tween was started before the engine was initialised.");
    // A case that was killed cannot start again, and one already in a list is not added twice.
    if (tween->isKilling || tween->activeId >= 0) return;
    if (tweensCount == std::ssize(tweens)) {
        tweens.resize(tweens.size() + Growth);
        Engine::Log::Warning("{}{}. Change the default amount to prevent performance leak!", growthWarning,
                             tweens.size());
    }
    // The append below writes at `tweensCount`, which is free only when there are no holes. With
    // entries 0 to 4 and entry 1 removed, the count is 4 while entry 4 is still in use and would
    // be overwritten.
    if (requiresActiveReorganization) Reorganize();
    tween->isActive = true;
    tween->activeId = tweensCount;
    tweens[static_cast<std::size_t>(tweensCount)] = tween;
    maxActiveLookupID = tweensCount++;
    hasActiveTweens = true;
}

void TweenList::Step() {
    if (!hasActiveTweens) return;
    if (requiresActiveReorganization) Reorganize();
    struct TimeBase {
        float delta;
        bool runs; ///< Scaled time stands still at a scale of 0.
    };
    const TimeBase timeBases[] = {{Engine::Time::Delta(), Engine::Time::Scale() != 0.0f},
                                  {Engine::Time::UnscaledDelta(), true}}; // By `isUnscaled`.

    for (int index = 0; index < tweensCount; ++index) { // Cases started on the way are stepped too.
        // The walk goes by index and takes the plain pointer, because a case started during the
        // step may grow the vector and move the handles.
        TweenCase* tween = tweens[static_cast<std::size_t>(index)].get();
        if (!tween) continue;
        // Tested before the pause and the time scale, so that a paused case is also dropped once
        // its object is gone.
        if (!tween->IsValid()) {
            tween->MarkKilled();
            continue;
        }
        const TimeBase& time = timeBases[tween->isUnscaled];
        if (!tween->isActive || tween->isPaused || !time.runs) continue;
        tween->Step(time.delta);
    }
    // Each entry is popped only after its case has been removed. Cases killed during the walk
    // above leave here too, in the same step.
    for (; !killingTweens.empty(); killingTweens.pop_back()) Remove(*killingTweens.back());
}

void TweenList::Clear() {
    for (const TweenHandle& tween : tweens) {
        if (tween) Remove(*tween);
    }
    killingTweens.clear();
    requiresActiveReorganization = false;
    reorganizeFromID = maxActiveLookupID = -1;
}

void TweenList::ApplyToAll(TweenHandle (TweenCase::*operation)()) {
    for (const TweenHandle& tween : tweens) {
        if (tween) (*tween.*operation)();
    }
}

void TweenList::Remove(TweenCase& tween) {
    // Clearing the index makes a second removal of the same case do nothing.
    const int index = std::exchange(tween.activeId, -1);
    if (index < 0) return;
    tween.isActive = false;
    tween.onCompleteCallback.clear(); // They may hold the case itself.
    hasActiveTweens = --tweensCount > 0;
    requiresActiveReorganization = true;
    reorganizeFromID = reorganizeFromID < 0 ? index : std::min(reorganizeFromID, index);
    tweens[static_cast<std::size_t>(index)].reset(); // Last: it may be the case's only owner.
}

void TweenList::Reorganize() {
    requiresActiveReorganization = false;
    const int hole = std::exchange(reorganizeFromID, -1);
    if (tweensCount == 0 || hole < 0) {
        maxActiveLookupID = tweensCount - 1;
        return;
    }
    // Slides the later cases down in order. With A, empty, C, empty, E and the hole at 1, C moves
    // to 1 and E to 2, and the highest index becomes 2. The target is always below the source, and
    // a moved handle leaves its old entry empty.
    int written = hole;
    for (int index = hole; index <= maxActiveLookupID; ++index) {
        TweenHandle& tween = tweens[static_cast<std::size_t>(index)];
        if (!tween) continue;
        tween->activeId = written;
        tweens[static_cast<std::size_t>(written++)] = std::move(tween);
    }
    maxActiveLookupID = written - 1;
}

} // namespace Orvelle
