/*
 * Gathers the names of passed events and delivers them together afterwards.
 */
#include "engine/animation/EventQueue.h"

#include "engine/animation/AnimationClip.h"
#include "engine/scene/SceneObject.h"

#include <cmath>

namespace Engine {

void EventQueue::Collect(const AnimationClip& clip, double from, double to) {
    if (clip.events.empty()) {
        return;
    }
    const double firstLap = clip.loops ? std::floor(std::max(from, 0.0)) : 0.0;
    const double lastLap = clip.loops ? std::floor(to) : 0.0;
    for (double lap = firstLap; lap <= lastLap; ++lap) {
        for (const AnimationEvent& event : clip.events) {
            // In a looping clip of 2 seconds, an event at 0.5 falls at 0.25, 1.25 and so on; going
            // from 0.9 to 1.3 queues just the second.
            const double moment = lap + event.time / clip.Period();
            if (moment > from && moment <= to) {
                names.push_back(event.name);
            }
        }
    }
}

void EventQueue::Send(SceneObject& receiver) {
    while (sent < names.size()) {
        // Counted before the call, so a listener that clears the queue ends the loop cleanly.
        receiver.SendMessage(names[sent++]);
    }
    Clear();
}

void EventQueue::Clear() {
    names.clear();
    sent = 0;
}

} // namespace Engine
