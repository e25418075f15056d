#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace Engine {

struct AnimationClip;
class SceneObject;

/// Holds the events that clips have passed until the step is over, so that a listener may do anything to the player.
class EventQueue {
public:
    /// Just before a clip's start, so that an event at the very start counts as passed.
    static constexpr double BeforeStart = -1.0;

    EventQueue() { names.reserve(8); }

    /// Queues the events after `from`, up to and including `to`. Both count whole plays of the clip.
    void Collect(const AnimationClip& clip, double from, double to);
    /// Tells the components of `receiver`, in order.
    void Send(SceneObject& receiver);
    void Clear();

private:
    std::vector<std::string_view> names;
    std::size_t sent = 0;
};

} // namespace Engine
