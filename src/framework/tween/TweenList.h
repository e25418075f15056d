#pragma once

#include "framework/tween/TweenCase.h"

#include <span>

namespace Orvelle {

/// The running cases of one loop, in the order they were started. Killed cases leave at the end of a step and the
/// holes close at the next step or add, so that a step never shifts what it walks.
class TweenList {
public:
    static TweenList* Of(TweenType type); ///< Null for a value that names no loop.

    /// The warning is logged, followed by the new size, whenever a full list grows.
    explicit TweenList(const char* itsGrowthWarning) : growthWarning(itsGrowthWarning) {}
    TweenList(const TweenList&) = delete;
    TweenList& operator=(const TweenList&) = delete;
    ~TweenList() { Clear(); }

    void Allocate(int capacity);
    void Add(const TweenHandle& tween);
    void MarkForKilling(TweenCase& tween) { killingTweens.push_back(&tween); }
    void Step();
    void Clear();
    void ApplyToAll(TweenHandle (TweenCase::*operation)());

    int TweensCount() const { return tweensCount; }
    std::span<const TweenHandle> Tweens() const { return tweens; } ///< With its empty entries.
    bool HasActiveTweens() const { return hasActiveTweens; }
    bool RequiresActiveReorganization() const { return requiresActiveReorganization; }
    int ReorganizeFromID() const { return reorganizeFromID; }
    int MaxActiveLookupID() const { return maxActiveLookupID; }
    std::span<TweenCase* const> KillingTweens() const { return killingTweens; }

private:
    void Remove(TweenCase& tween);
    void Reorganize();

    const char* growthWarning;
    std::vector<TweenHandle> tweens;
    std::vector<TweenCase*> killingTweens; ///< Killed since the last step; they leave at the end of the next.
    int tweensCount = 0;
    bool hasActiveTweens = false;
    bool requiresActiveReorganization = false;
    int reorganizeFromID = -1;  ///< The lowest hole; -1 when there is none.
    int maxActiveLookupID = -1; ///< The highest entry in use; -1 when there is none.
    bool allocated = false;
};

} // namespace Orvelle
