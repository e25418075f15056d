/*
 * Runs a controller's layered state machines and poses a skeleton from the clips they show. A full
 * step takes transitions on every layer, advances the machines while they gather events, takes up
 * the pose and sends the events last. Once every layer is steady, a step only moves the clocks on.
 * If such an animator is also unwatched, the animation pass holds its clocks until `Unpark` brings
 * them back, so whatever touches the machines must unpark first.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/Animation.h"
#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/scene/Time.h"

#include <algorithm>

namespace Engine {

void Animator::Describe(Fields& fields) {
    fields("controller", controller);
    fields("speed", speed, AtLeast(0));
    fields("alwaysAnimate", alwaysAnimate);
}

void Animator::SetFloat(Key parameter, float value) {
    float* found = FindParameter(parameter);
    if (!found) return;
    // Setting the value it already has leaves a settled animator settled, so game code may repeat
    // a parameter every frame at little cost.
    if (*found != value) Disturb();
    *found = value;
}

float Animator::GetFloat(Key parameter) {
    const float* found = FindParameter(parameter);
    return found ? *found : 0.0f;
}

void Animator::Play(Key state, int layer) {
    Prepare();
    Disturb();
    for (int index = 0; index < std::ssize(layers); ++index) {
        // A layer that lacks the state answers false and the search goes on. A layer number
        // outside the list matches nothing and ends in the warning.
        if ((layer == NoLayer || layer == index) && layers[index].machine.Play(state.hash)) return;
    }
    Log::Warning("The animator of \"{}\" was asked for a state that it lacks.", Object().Name());
}

bool Animator::IsInState(Key state, int layer) {
    const Layer* found = FindLayer(layer);
    return found && found->machine.IsIn(state.hash);
}

int Animator::LayerIndex(std::string_view name) const {
    if (!controller) return NoLayer;
    // Asks the graph, not `layers`, so it needs no `Prepare` and can stay const.
    const auto& authored = controller->graph->layers;
    const auto found = std::ranges::find(authored, name, &StateGraph::Layer::name);
    return found == authored.end() ? NoLayer : static_cast<int>(found - authored.begin());
}

void Animator::SetLayerWeight(int layer, float weight) {
    Disturb();
    if (Layer* found = FindLayer(layer)) found->weight = Clamp01(weight);
}

void Animator::SetController(Asset<AnimatorController> value) {
    Unpark();
    // Override controllers share their base's graph pointer, so equal pointers mean that slots,
    // states and parameters still line up and only clips need binding again.
    const bool sameGraph = controller && value && controller->graph == value->graph;
    controller = std::move(value);
    // Nothing is bound before the skeleton exists; `Prepare` will bind whichever controller is set
    // by then.
    if (!skeleton) return;
    if (sameGraph) {
        BindClips();
    } else {
        Bind();
    }
}

std::optional<float> Animator::ClipLength(std::string_view name) {
    Prepare();
    if (!controller) return std::nullopt;
    const auto& clips = controller->clips;
    std::optional<float> length;
    for (std::size_t slot = 0; slot < clips.size(); ++slot) {
        if (controller->graph->slots[slot] == name) return clips[slot]->length;
        // Only remembered, not returned, because a later slot of that name takes precedence over a
        // clip of that name.
        if (!length && clips[slot]->name == name) length = clips[slot]->length;
    }
    return length;
}

void Animator::Rebind() {
    Prepare();
    events.Clear();
    Disturb();
    // Without a controller both lists are empty, so neither loop reaches through the null
    // `controller`.
    for (std::size_t index = 0; index < parameters.size(); ++index) {
        parameters[index] = controller->graph->parameters[index].initial;
    }
    for (std::size_t index = 0; index < layers.size(); ++index) {
        layers[index].machine.Restart();
        layers[index].weight = controller->graph->layers[index].weight;
    }
}

void Animator::Advance(float seconds) {
    Prepare();
    // While parked, the machines' own clocks stand still; the step must start from the ones that
    // the animation pass has moved on.
    Unpark();
    Step(seconds, true);
}

void Animator::Animate() {
    const bool watched = alwaysAnimate || Animation::IsWatched(GetTransform());
    Step(Time::Delta(), watched);
    // Asked after the step, whose events may have led a listener to disturb this animator; then
    // `settled` is false and it stays in the pass.
    if (settled && !watched) Park();
}

void Animator::Park() {
    // The record has room for a fixed number of clocks. An animator with five layers is never
    // parked and coasts through `Step` instead.
    if (layers.size() > Parked::MaxLayers) return;
    Parked handed{.animator = this, .transform = &GetTransform(), .speed = speed, .count = layers.size(), .clocks = {}};
    for (std::size_t index = 0; index < layers.size(); ++index)
        handed.clocks[index] = layers[index].machine.SteadyClock();
    Animation::Park(handed);
    parked = true;
}

void Animator::Unpark() {
    // The flag is cleared before anything else, so calling this on an animator that is not parked
    // costs one test and does nothing.
    if (!std::exchange(parked, false)) return;
    const Parked handed = Animation::Unpark(*this);
    for (std::size_t index = 0; index < layers.size(); ++index) layers[index].machine.SetClock(handed.clocks[index]);
}

void Animator::Disturb() {
    Unpark();
    settled = false;
}

void Animator::OnEnable() {
    Prepare();
    Animation::Join(*this);
}

void Animator::OnDisable() {
    // The clocks come back before leaving the pass, so that a later enabling carries on from the
    // right time.
    Unpark();
    Animation::Leave(*this);
    events.Clear();
    if (Object().IsActiveInHierarchy()) return;
    settled = false;
    for (Layer& layer : layers) layer.machine.Restart();
    for (std::size_t index = 0; index < parameters.size(); ++index) {
        // Only triggers are dropped; floats, integers and bools keep their values through a
        // deactivation.
        if (controller->graph->parameters[index].isTrigger) parameters[index] = 0.0f;
    }
}

void Animator::Prepare() {
    // The skeleton doubles as the mark that binding has been done, so every entry point may call
    // this freely.
    if (skeleton) return;
    skeleton.emplace(GetTransform());
    Bind();
}

void Animator::Bind() {
    parameters.clear();
    layers.clear();
    if (!controller) return;
    for (const auto& parameter : controller->graph->parameters) parameters.push_back(parameter.initial);
    for (const auto& layer : controller->graph->layers) {
        layers.push_back({StateMachine(layer), skeleton->MaskOf(layer.mask), layer.weight});
    }
    BindClips();
}

void Animator::BindClips() {
    settled = false;
    const auto& clips = controller->clips;
    bindings.resize(clips.size());
    for (std::size_t slot = 0; slot < clips.size(); ++slot) {
        // A slot whose clip is unchanged keeps its binding: overriding one clip of ten binds one,
        // not ten.
        if (bindings[slot].clip != clips[slot].get()) bindings[slot] = skeleton->Bind(*clips[slot]);
    }
}

float* Animator::FindParameter(Key parameter) {
    Prepare();
    for (std::size_t index = 0; index < parameters.size(); ++index) {
        // Values lie in the order of the graph's parameters, so the index found there serves for
        // both lists.
        if (controller->graph->parameters[index].hash == parameter.hash) return &parameters[index];
    }
    Log::Warning("The animator of \"{}\" was asked for a parameter that it lacks.", Object().Name());
    return nullptr;
}

Animator::Layer* Animator::FindLayer(int layer) {
    Prepare();
    return layer >= 0 && layer < std::ssize(layers) ? &layers[layer] : nullptr;
}

/// Every layer sees a trigger before it goes off.
void Animator::TakeTransitions() {
    for (Layer& layer : layers) layer.taken = layer.machine.TakeTransition(parameters);
    for (const Layer& layer : layers) {
        if (!layer.taken) continue;
        for (const auto& condition : layer.taken->conditions) {
            if (controller->graph->parameters[condition.parameter].isTrigger) parameters[condition.parameter] = 0.0f;
        }
    }
}

void Animator::Step(float seconds, bool posed) {
    if (settled) {
        for (Layer& layer : layers) layer.machine.Coast(seconds * speed);
        if (posed) TakeUpPose();
        return; // Steady layers pass no events.
    }
    TakeTransitions();
    for (Layer& layer : layers) {
        layer.machine.Advance(seconds * speed, {parameters, controller->clips},
                              layer.weight > 0.0f ? &events : nullptr);
    }
    // Decided before the events go out, so that a listener's change can clear it again. With no
    // layers this is true at once, and an animator without a controller settles too.
    settled = std::ranges::all_of(layers, [](const Layer& layer) { return layer.machine.IsSteady(); });
    if (posed) TakeUpPose();
    events.Send(Object());
}

void Animator::TakeUpPose() {
    skeleton->Begin();
    for (std::size_t index = 0; index < layers.size(); ++index) {
        const Layer& layer = layers[index];
        if (layer.weight <= 0.0f) continue;
        const bool additive = controller->graph->layers[index].additive;
        for (const StateMachine::Playing& playing : layer.machine.Showing()) {
            const auto& motions = playing.state->motions;
            const auto weights = StateMachine::Weigh(*playing.state, parameters);
            for (std::size_t motion = 0; motion < motions.size(); ++motion) {
                const Skeleton::Binding& binding = bindings[motions[motion].slot];
                // The share of the playing state times the motion's share within it: a state at
                // 0.5 with motions at 0.25 and 0.75 adds them at 0.125 and 0.375.
                skeleton->Add(binding, binding.clip->TimeAt(playing.plays), playing.weight * weights[motion], additive);
            }
        }
        skeleton->Commit(layer.mask, layer.weight, additive);
    }
    skeleton->Apply();
}

} // namespace Engine
