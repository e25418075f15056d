/*
 * Builds a `StateGraph` from the fields of a controller, turning names into indices as it goes.
 * Parameters are read before layers, and a layer's state names before its states, because
 * conditions and transitions look them up at once. Clip names become slots shared by the whole
 * graph. A name that cannot be resolved fails at the value that holds it.
 */
#include "engine/animation/StateGraphReader.h"

#include "engine/content/Fields.h"

#include <algorithm>
#include <charconv>

namespace Engine {
namespace {

constexpr float DefaultFade = 0.1f; ///< Seconds.

// For fields that must be there. The dereference relies on `Check` not returning when the value is
// missing.
Value Required(Fields& fields, const std::string& name) {
    const auto value = fields.Take(name);
    fields.Check(value.has_value(), "a field \"" + name + '"');
    return *value;
}

/// Calls `read(const Value&)` for each item of a list that may be absent.
template <class F>
void ForEachItem(const std::optional<Value>& list, const F& read) {
    for (std::size_t index = 0; list && index < list->Length(); ++index) read(list->Item(index));
}

class Reader {
public:
    StateGraph ReadGraph(Fields& fields) {
        if (const auto parameters = fields.Take("parameters")) ReadParameters(*parameters);
        ForEachItem(Required(fields, "layers"), [&](const Value& layer) { graph.layers.push_back(ReadLayer(layer)); });
        // `graph` is a member, so it is moved out explicitly. The reader is spent afterwards.
        return std::move(graph);
    }

private:
    void ReadParameters(const Value& parameters) {
        for (std::size_t index = 0; index < parameters.MemberCount(); ++index) {
            const Value value = parameters.Member(index);
            const std::string& name = parameters.MemberName(index);
            // Text marks a trigger, which starts at 0. Numbers are kept as they are, and true and
            // false become 1 and 0.
            StateGraph::Parameter parameter{.name = name, .hash = HashOf(name), .isTrigger = value.IsText()};
            if (!parameter.isTrigger) {
                parameter.initial = static_cast<float>(value.IsNumber() ? value.AsNumber() : value.AsBool());
            } else if (value.AsText() != "trigger") {
                value.FailExpecting("a number, true, false or \"trigger\"");
            }
            graph.parameters.push_back(parameter);
        }
    }

    StateGraph::Layer ReadLayer(const Value& value) {
        StateGraph::Layer layer;
        Fields fields(value);
        fields("name", layer.name);
        fields("weight", layer.weight);
        fields("additive", layer.additive);
        fields("mask", layer.mask);

        const Value states = Required(fields, "states");
        fields.Check(states.Length() > 0, "at least one state");
        // Indices of states count within one layer, so two layers may use the same state name.
        stateNames.clear();
        // This first pass takes the names alone, so that a transition can lead to a state further
        // down the list. The other fields are left to `ReadState`.
        ForEachItem(states, [&](const Value& state) {
            Fields stateFields(state);
            stateNames.push_back(Required(stateFields, "name").AsText());
        });
        ForEachItem(states, [&](const Value& state) { layer.states.push_back(ReadState(state)); });
        layer.anyState = ReadTransitions(fields.Take("anyState"));
        fields.RejectUnknown();
        return layer;
    }

    StateGraph::State ReadState(const Value& value) {
        StateGraph::State state;
        Fields fields(value);
        // The state's name serves as its clip unless "clip" says otherwise: a state "Run" without
        // that field plays the clip "Run". An empty "clip" leaves it without motions.
        std::string clip = Required(fields, "name").AsText();
        // Taken before "clip" can overwrite the string, so the hash is that of the state's name.
        state.hash = HashOf(clip);
        if (const auto blend = fields.Take("blend")) {
            // With a blend, "clip" is not taken, so `RejectUnknown` treats it like any other stray
            // field.
            ReadBlend(*blend, state);
        } else {
            fields("clip", clip);
            if (!clip.empty()) state.motions.push_back({SlotOf(clip)});
        }
        fields("speed", state.speed);
        state.speedParameter = OptionalParameter(fields.Take("speedParameter"));
        state.transitions = ReadTransitions(fields.Take("transitions"));
        fields.RejectUnknown();
        return state;
    }

    void ReadBlend(const Value& value, StateGraph::State& state) {
        Fields fields(value);
        state.blendX = OptionalParameter(Required(fields, "x"));
        // Optional, as a blend may run along one parameter only. The motions' `at.y` then stays 0
        // unless given.
        state.blendY = OptionalParameter(fields.Take("y"));
        ForEachItem(Required(fields, "clips"), [&](const Value& item) {
            Fields motionFields(item);
            StateGraph::Motion motion{SlotOf(Required(motionFields, "clip").AsText())};
            motionFields("x", motion.at.x);
            motionFields("y", motion.at.y);
            motionFields.RejectUnknown();
            state.motions.push_back(motion);
        });
        // Nine motions pass and ten do not, which keeps states within `MaxMotions`.
        fields.Check(state.motions.size() <= StateGraph::MaxMotions, "fewer clips");
        fields.RejectUnknown();
    }

    std::vector<StateGraph::Transition> ReadTransitions(const std::optional<Value>& list) const {
        std::vector<StateGraph::Transition> transitions;
        ForEachItem(list, [&](const Value& item) { transitions.push_back(ReadTransition(item)); });
        return transitions;
    }

    StateGraph::Transition ReadTransition(const Value& value) const {
        StateGraph::Transition transition{.fade = DefaultFade};
        Fields fields(value);
        const Value to = Required(fields, "to");
        // The position in `stateNames` is also the index in the layer's `states`, since both are
        // filled in the same order. A name not found gives the size of the list.
        transition.to = std::ranges::find(stateNames, to.AsText()) - stateNames.begin();
        if (transition.to == stateNames.size()) to.FailExpecting("a state of this layer");
        fields("exitTime", transition.exitTime);
        fields("fade", transition.fade);
        ForEachItem(fields.Take("when"), [&](const Value& condition) {
            transition.conditions.push_back(ReadCondition(condition));
            // One condition on a trigger is enough to set it, whatever the others test.
            transition.needsTrigger |= graph.parameters[transition.conditions.back().parameter].isTrigger;
        });
        // With neither, nothing would hold the transition back.
        fields.Check(transition.exitTime || !transition.conditions.empty(), "\"when\" or \"exitTime\"");
        fields.Check(transition.fade >= 0.0f, "a fade of no less than 0");
        fields.RejectUnknown();
        return transition;
    }

    /// "Aim", "!Aim", "Speed > 0.1", "Hit Index == 1".
    StateGraph::Condition ReadCondition(const Value& value) const {
        using enum StateGraph::Condition::Test;
        // The spaces belong to the signs. They let names contain spaces and keep one sign from
        // being found inside another. "Speed>0.1" has no sign in this sense and is looked up whole
        // as a parameter's name.
        static constexpr std::pair<std::string_view, StateGraph::Condition::Test> Signs[] = {
            {" > ", Above}, {" < ", Below}, {" == ", Equal}, {" != ", Unequal}};
        const std::string_view text = value.AsText();
        for (const auto& [sign, test] : Signs) {
            const std::size_t at = text.find(sign);
            if (at == std::string_view::npos) continue;
            float number = 0.0f;
            // In "Hit Index == 1" the sign is at 9 and is 4 long, so the number starts at 13. It
            // must run to the end of the text: "0.1s" is refused, and so is a second space before
            // the number.
            const auto [end, error] = std::from_chars(text.begin() + at + sign.size(), text.end(), number);
            if (end != text.end() || error != std::errc()) value.FailExpecting("a comparison with a number");
            return {ParameterNamed(text.substr(0, at), value), test, number};
        }
        // Without a sign the parameter is compared with the condition's default value, 0: "!Aim"
        // holds while it equals 0, and "Aim" while it is anything else.
        if (text.starts_with('!')) return {ParameterNamed(text.substr(1), value), Equal};
        return {ParameterNamed(text, value), Unequal};
    }

    std::size_t ParameterNamed(std::string_view name, const Value& where) const {
        const auto found = std::ranges::find(graph.parameters, name, &StateGraph::Parameter::name);
        // Fails at `where`, the value in which the name was written, so that the message can point
        // there.
        if (found == graph.parameters.end()) where.FailExpecting("a parameter of this controller");
        return found - graph.parameters.begin();
    }

    std::optional<std::size_t> OptionalParameter(const std::optional<Value>& name) const {
        // An absent name is fine and gives nothing, whereas a name that no parameter bears still
        // fails.
        if (!name) return std::nullopt;
        return ParameterNamed(name->AsText(), *name);
    }

    std::size_t SlotOf(const std::string& clip) {
        // A clip used by several states gets one slot. With slots "Idle" and "Run", "Run" gives 1,
        // while "Aim" gives 2, the size, and is then appended at just that index.
        const std::size_t slot = std::ranges::find(graph.slots, clip) - graph.slots.begin();
        if (slot == graph.slots.size()) graph.slots.push_back(clip);
        return slot;
    }

    // Consulted while still being filled: conditions look into `parameters`, and `SlotOf` into
    // `slots`.
    StateGraph graph;
    std::vector<std::string> stateNames; ///< Of the layer being read.
};

} // namespace

StateGraph ReadStateGraph(Fields& fields) {
    return Reader().ReadGraph(fields);
}

} // namespace Engine
