#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {

/// The logic of an animator controller, with every name resolved to an index. It names clips only through slots, so
/// that controllers which differ in their clips alone can share it.
struct StateGraph {
    /// Numbers, switches and triggers are all held as floats; on is 1.
    struct Parameter {
        std::string name;
        int hash = 0;
        float initial = 0.0f;
        bool isTrigger = false; ///< Goes off again once a transition has taken it.
    };

    struct Condition {
        enum class Test { Above, Below, Equal, Unequal };

        std::size_t parameter = 0;
        Test test = Test::Unequal;
        float value = 0.0f;
    };

    struct Transition {
        std::size_t to = 0;
        std::vector<Condition> conditions;
        std::optional<float> exitTime; ///< Not before this share of the state has played.
        float fade = 0.0f;             ///< Seconds.
        bool needsTrigger = false;
    };

    struct Motion {
        std::size_t slot = 0;
        Vec2 at{0.0f}; ///< The values of the blend's parameters at which it plays alone.
    };

    struct State {
        int hash = 0;
        std::vector<Motion> motions; ///< None lets the layers below show; several are blended.
        std::optional<std::size_t> blendX, blendY, speedParameter;
        float speed = 1.0f;
        std::vector<Transition> transitions;
    };

    struct Layer {
        std::string name;
        float weight = 1.0f;
        bool additive = false;
        std::vector<std::string> mask; ///< It moves these nodes and all below them; none means every node.
        std::vector<State> states;     ///< It starts in the first.
        std::vector<Transition> anyState;
    };

    static constexpr std::size_t MaxMotions = 9; ///< In one state.

    std::vector<Parameter> parameters;
    std::vector<Layer> layers;
    std::vector<std::string> slots;
};

} // namespace Engine
