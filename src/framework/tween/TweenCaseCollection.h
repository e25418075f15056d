#pragma once

#include "framework/tween/TweenCase.h"

namespace Orvelle {

/// A group of cases that reports when the last of them has completed.
class TweenCaseCollection : public std::enable_shared_from_this<TweenCaseCollection> {
public:
    void AddTween(const TweenHandle& tween);
    TweenCaseCollection& operator+(const TweenHandle& tween);

    bool IsComplete() const;
    void Complete();
    void Kill();
    void OnComplete(TweenCallback callback) { onCompleteCallback.push_back(std::move(callback)); }
    const std::vector<TweenHandle>& TweenCases() const { return tweenCases; }

private:
    void OnMemberCompleted();

    std::vector<TweenHandle> tweenCases;
    std::vector<TweenCallback> onCompleteCallback;
    std::size_t completedTweensCount = 0;
};

} // namespace Orvelle
