#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/EventQueue.h"
#include "engine/animation/StateGraph.h"

#include <algorithm>
#include <array>
#include <span>

namespace Engine {

/// Where one layer of an animator stands in its states. It keeps time and knows nothing of bones.
class StateMachine {
public:
    /// What the layers of an animator share.
    struct Inputs {
        std::span<const float> parameters;
        std::span<const Asset<AnimationClip>> clips; ///< By slot.
    };

    /// A state that is showing. During a cross-fade there are several.
    struct Playing {
        const StateGraph::State* state = nullptr;
        double plays = 0.0;                         ///< 0.5 is half way through, 2 is twice through.
        double announced = EventQueue::BeforeStart; ///< The events up to here have been queued.
        float weight = 1.0f;
        bool ranItsCourse = false; ///< It was left by an exit time, so none of its events may be lost.
    };

    /// How far a state has played, and how fast it moves on while nothing but time moves it.
    struct Clock {
        double plays;
        float speed;
        float period; ///< Seconds that one play takes.

        void MoveOn(float seconds) { plays += std::max(0.0f, seconds * speed) / period; }
    };

    using MotionWeights = std::array<float, StateGraph::MaxMotions>;

    explicit StateMachine(const StateGraph::Layer& layer);

    /// Cuts to the start of a state. False when the layer has none of that name.
    bool Play(int stateHash);
    /// Cuts to the start of the first state.
    void Restart();
    /// Takes the first transition that is due, and returns it; null when none is.
    const StateGraph::Transition* TakeTransition(std::span<const float> parameters);
    /// `events` may be null: then the events that are passed go unheard.
    void Advance(float seconds, const Inputs& inputs, EventQueue* events);
    /// Whether, for as long as the parameters keep their values, a step can do nothing but move time on: one state
    /// shows, its clips have no events, and none of the transitions that were not due can fall due by time alone.
    bool IsSteady() const { return steady; }
    /// A step of a steady layer: the time moves on exactly as `Advance` would move it.
    void Coast(float seconds);
    /// A steady layer's clock, to be moved on apart from the machine and given back by `SetClock`.
    Clock SteadyClock() const { return {playing[0].plays, steadySpeed, steadyPeriod}; }
    void SetClock(const Clock& clock) { playing[0].plays = playing[0].announced = clock.plays; }

    bool IsIn(int stateHash) const { return Showing().back().state->hash == stateHash; }
    /// The last one is the current state.
    std::span<const Playing> Showing() const { return {playing.data(), count}; }

    /// The share of each of a state's motions; they add up to 1.
    static MotionWeights Weigh(const StateGraph::State& state, std::span<const float> parameters);

private:
    void CutTo(const StateGraph::State& state);
    void FadeTo(const StateGraph::Transition& transition);
    void AdvanceFade(float seconds);
    bool CanSettle() const;

    const StateGraph::Layer* layer;
    std::array<Playing, 4> playing;
    std::size_t count = 0;
    float fadeLeft = 0.0f;  ///< Seconds.
    bool untouched = false; ///< No transition was taken and none awaits its exit time, as of the last check.
    bool steady = false;
    float steadySpeed = 1.0f; ///< While steady: the state's speed, and the seconds that one play of it takes.
    float steadyPeriod = 1.0f;
};

} // namespace Engine
