/*
 * Groups cases by adding a completion callback to each member and counting the calls until they
 * match the number of members. The callbacks share ownership of the collection, which must itself
 * be held by a shared_ptr.
 */
#include "framework/tween/TweenCaseCollection.h"

#include <algorithm>

namespace Orvelle {

void TweenCaseCollection::AddTween(const TweenHandle& tween) {
    tween->OnComplete([self = shared_from_this()] { self->OnMemberCompleted(); });
    tweenCases.push_back(tween);
}

TweenCaseCollection& TweenCaseCollection::operator+(const TweenHandle& tween) {
    AddTween(tween);
    return *this;
}

bool TweenCaseCollection::IsComplete() const {
    return std::ranges::all_of(tweenCases, &TweenCase::IsCompleted);
}

void TweenCaseCollection::Complete() {
    for (const TweenHandle& tween : tweenCases) tween->Complete();
}

void TweenCaseCollection::Kill() {
    for (const TweenHandle& tween : tweenCases) tween->Kill();
}

void TweenCaseCollection::OnMemberCompleted() {
    // A killed member is not counted, so the group then never reports.
    if (++completedTweensCount != tweenCases.size()) return;
    for (const TweenCallback& callback : std::vector(onCompleteCallback)) callback();
}

} // namespace Orvelle
