/*
 * Moves one animation layer through its states. In each step `TakeTransition` comes first and may
 * start a fade, then `Advance` moves the clocks, queues the events that were passed and shifts the
 * weights. Both work on the front `count` entries of `playing`, oldest first, with the current
 * state last. The two also settle whether the layer is steady; while it is, `Coast` can stand in
 * for both.
 */
#include "engine/animation/StateMachine.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine {
namespace {

// `Above` and `Below` are strict: a value that equals the threshold meets neither. `Equal`
// compares the floats exactly.
bool Holds(const StateGraph::Condition& condition, float value) {
    using enum StateGraph::Condition::Test;
    switch (condition.test) {
    case Above: return value > condition.value;
    case Below: return value < condition.value;
    case Equal: return value == condition.value;
    case Unequal: break;
    }
    return value != condition.value;
}

bool IsDue(const StateGraph::Transition& transition, double plays, std::span<const float> parameters) {
    return plays >= transition.exitTime.value_or(0.0f) &&
           std::ranges::all_of(transition.conditions, [&](const StateGraph::Condition& condition) {
               return Holds(condition, parameters[condition.parameter]);
           });
}

struct Pace {
    float speed = 1.0f;
    float period = 1.0f;      ///< Seconds that one play takes.
    std::size_t heaviest = 0; ///< The motion that speaks for a blend.
};

/// The motions of a blend keep step with one another, and the heaviest speaks for them.
Pace PaceOf(const StateGraph::State& state, const StateMachine::Inputs& inputs) {
    const auto weights = StateMachine::Weigh(state, inputs.parameters);
    // The sum has to start at 0, but a state without motions needs a period that the clock can
    // divide by. Weights of 0.25 and 0.75 on clips of 2 and 1 seconds give 1.25 seconds.
    Pace pace{.period = state.motions.empty() ? 1.0f : 0.0f};
    for (std::size_t i = 0; i < state.motions.size(); ++i) {
        pace.period += weights[i] * inputs.clips[state.motions[i].slot]->Period();
        pace.heaviest = weights[i] > weights[pace.heaviest] ? i : pace.heaviest;
    }
    pace.speed = state.speed * (state.speedParameter ? inputs.parameters[*state.speedParameter] : 1.0f);
    return pace;
}

void MoveOn(StateMachine::Playing& playing, float seconds, const Pace& pace) {
    StateMachine::Clock clock{playing.plays, pace.speed, pace.period};
    clock.MoveOn(seconds);
    playing.plays = playing.announced = clock.plays;
}

Pace AdvanceState(StateMachine::Playing& playing, float seconds, bool isLastStep, const StateMachine::Inputs& inputs,
                  EventQueue* events) {
    const StateGraph::State& state = *playing.state;
    const Pace pace = PaceOf(state, inputs);
    // Until the first step this is `BeforeStart` and not 0, which sets an event at the very start
    // apart from one already queued.
    const double from = playing.announced;
    MoveOn(playing, seconds, pace);
    if (events && !state.motions.empty()) {
        // An exit time of 0.9 with a short fade may end at 0.97 plays; the last step then collects
        // up to 1, so events near the end of the clip are still queued.
        const double reached = isLastStep && playing.ranItsCourse ? std::max(playing.plays, 1.0) : playing.plays;
        events->Collect(*inputs.clips[state.motions[pace.heaviest].slot], from, reached);
    }
    return pace;
}

bool HasEvents(const StateGraph::State& state, const StateMachine::Inputs& inputs) {
    return std::ranges::any_of(
        state.motions, [&](const StateGraph::Motion& motion) { return !inputs.clips[motion.slot]->events.empty(); });
}

} // namespace

StateMachine::StateMachine(const StateGraph::Layer& layer) : layer(&layer) {
    Restart();
}

bool StateMachine::Play(int stateHash) {
    const auto state = std::ranges::find(layer->states, stateHash, &StateGraph::State::hash);
    if (state == layer->states.end()) {
        return false;
    }
    CutTo(*state);
    return true;
}

// The layer must have at least one state.
void StateMachine::Restart() {
    CutTo(layer->states.front());
}

// Transitions from any state go before the current state's own, and within each list the first
// that is due wins. The exit time is measured on the current state alone, even during a fade.
const StateGraph::Transition* StateMachine::TakeTransition(std::span<const float> parameters) {
    const Playing& current = playing[count - 1];
    untouched = false;
    for (const auto& transition : layer->anyState) {
        // A switch stays on, and would start its state anew in every frame.
        const bool wouldRepeat = &layer->states[transition.to] == current.state && !transition.needsTrigger;
        if (!wouldRepeat && IsDue(transition, current.plays, parameters)) {
            FadeTo(transition);
            return &transition;
        }
    }
    for (const auto& transition : current.state->transitions) {
        if (IsDue(transition, current.plays, parameters)) {
            FadeTo(transition);
            return &transition;
        }
    }
    untouched = CanSettle();
    return nullptr;
}

/// Time only grows, so a transition past its exit time that was not due waits on a parameter.
bool StateMachine::CanSettle() const {
    const Playing& current = playing[count - 1];
    const auto isPast = [&](const StateGraph::Transition& transition) {
        return transition.exitTime.value_or(0.0f) <= current.plays;
    };
    return count == 1 && std::ranges::all_of(layer->anyState, isPast) &&
           std::ranges::all_of(current.state->transitions, isPast);
}

void StateMachine::Advance(float seconds, const Inputs& inputs, EventQueue* events) {
    const bool fadeEnds = count > 1 && seconds >= fadeLeft;
    for (std::size_t i = 0; i + 1 < count; ++i) {
        AdvanceState(playing[i], std::min(seconds, fadeLeft), fadeEnds, inputs, events);
    }
    const Pace current = AdvanceState(playing[count - 1], seconds, false, inputs, events);
    // `untouched` is used up here, so a step without a fresh `TakeTransition` before it leaves the
    // layer unsteady.
    steady = std::exchange(untouched, false) && !HasEvents(*playing[count - 1].state, inputs);
    steadySpeed = current.speed;
    steadyPeriod = current.period;
    if (fadeEnds) {
        // The survivor goes to the front because `SteadyClock` and `SetClock` work on
        // `playing[0]`.
        playing[0] = playing[count - 1];
        playing[0].weight = 1.0f;
        count = 1;
    } else if (count > 1) {
        AdvanceFade(seconds);
    }
}

// Each motion fades out along the way to every other. On a line that is the plain blend of the two neighbours.
StateMachine::MotionWeights StateMachine::Weigh(const StateGraph::State& state, std::span<const float> parameters) {
    MotionWeights weights{1.0f};
    if (state.motions.size() < 2) {
        return weights;
    }
    const auto valueOf = [&](std::optional<std::size_t> parameter) {
        return parameter && std::isfinite(parameters[*parameter]) ? parameters[*parameter] : 0.0f;
    };
    const Vec2 point(valueOf(state.blendX), valueOf(state.blendY));
    float total = 0.0f;
    for (std::size_t i = 0; i < state.motions.size(); ++i) {
        const Vec2 own = state.motions[i].at;
        weights[i] = 1.0f;
        for (const auto& other : state.motions) {
            // Motions at the same place have no way between them, which would divide by zero. Each
            // keeps its weight, and the division by the total splits the share.
            if (const Vec2 way = other.at - own; way != Vec2(0.0f)) {
                weights[i] = std::clamp(1.0f - glm::dot(point - own, way) / glm::dot(way, way), 0.0f, weights[i]);
            }
        }
        total += weights[i];
    }
    // The total is not 0: the motion nearest to the point is at most half way to another, and so
    // keeps at least 0.5.
    for (float& weight : weights) {
        weight /= total;
    }
    return weights;
}

void StateMachine::Coast(float seconds) {
    Clock clock = SteadyClock();
    clock.MoveOn(seconds);
    SetClock(clock);
}

void StateMachine::CutTo(const StateGraph::State& state) {
    playing[0] = {.state = &state};
    count = 1;
    untouched = steady = false;
}

// The new state starts at weight 0, and all the older ones now fade over the new transition's
// time, whatever was left of the previous fade.
void StateMachine::FadeTo(const StateGraph::Transition& transition) {
    playing[count - 1].ranItsCourse = transition.exitTime.has_value();
    if (count == playing.size()) {
        // When the array is full, the oldest state gives its weight to the next, so the sum stays
        // 1: 0.1, 0.2, 0.3, 0.4 become 0.3, 0.3, 0.4.
        playing[1].weight += playing[0].weight;
        std::shift_left(playing.begin(), playing.end(), 1);
        --count;
    }
    playing[count++] = {.state = &layer->states[transition.to], .weight = 0.0f};
    fadeLeft = transition.fade;
}

// Runs only while `seconds` is less than `fadeLeft`, so the divisor is above 0. Scaling by the
// time left makes the fade linear: over 0.4 seconds, steps of 0.1 take a weight of 1 to 0.75, then
// 0.5, then 0.25. The current state gets the rest.
void StateMachine::AdvanceFade(float seconds) {
    float& current = playing[count - 1].weight;
    current = 1.0f;
    for (std::size_t i = 0; i + 1 < count; ++i) {
        playing[i].weight *= 1.0f - seconds / fadeLeft;
        current -= playing[i].weight;
    }
    fadeLeft -= seconds;
}

} // namespace Engine
