#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/StateMachine.h"
#include "engine/core/Names.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Plays a controller on the objects below it, and sends the clips' events to `OnMessage` of the components beside it.
/// Disabling it freezes it; deactivating its object also sends every layer back to its first state.
class Animator final : public Component {
public:
    /// A parameter or a state: its name, or `HashOf` its name.
    struct Key {
        constexpr Key(int itsHash) : hash(itsHash) {}
        constexpr Key(const char* name) : hash(HashOf(name)) {}
        Key(const std::string& name) : hash(HashOf(name)) {}

        int hash;
    };

    static constexpr int NoLayer = -1;

    void SetFloat(Key parameter, float value);
    void SetInteger(Key parameter, int value) { SetFloat(parameter, static_cast<float>(value)); }
    void SetBool(Key parameter, bool value) { SetFloat(parameter, value ? 1.0f : 0.0f); }
    /// It stays set until a transition takes it.
    void SetTrigger(Key parameter) { SetBool(parameter, true); }
    float GetFloat(Key parameter);
    bool GetBool(Key parameter) { return GetFloat(parameter) != 0.0f; }

    /// Cuts to the start of a state; without a layer, on the first layer that has it.
    void Play(Key state, int layer = NoLayer);
    bool IsInState(Key state, int layer = 0);

    int LayerIndex(std::string_view name) const; ///< `NoLayer` when there is none of that name.
    /// A layer without weight keeps running, but shows nothing and sends no events.
    void SetLayerWeight(int layer, float weight);

    float Speed() const { return speed; }
    void SetSpeed(float value) {
        Unpark();
        speed = value;
    }

    const Asset<AnimatorController>& Controller() const { return controller; }
    /// Between a controller and its override controllers only the clips change: states and parameters carry on.
    void SetController(Asset<AnimatorController> value);
    /// Seconds of the clip in the slot of that name, or else of the first clip that has that name.
    std::optional<float> ClipLength(std::string_view name);

    /// Back to the first states, and to the controller's own parameter values and layer weights.
    void Rebind();
    /// Moves on by hand and takes up the pose, wherever the camera is.
    void Advance(float seconds);

    /// For the frame: out of the camera's reach it keeps time and sends events, but leaves the bones alone.
    void Animate();

    /// A settled animator out of the camera's reach, whose layers only keep time: the animation pass moves its clocks
    /// on and passes it by, until it is watched or changed.
    struct Parked {
        static constexpr std::size_t MaxLayers = 4;

        void MoveOn(float seconds) {
            for (std::size_t layer = 0; layer < count; ++layer) clocks[layer].MoveOn(seconds * speed);
        }

        Animator* animator;
        const Transform* transform;
        float speed;
        std::size_t count;
        std::array<StateMachine::Clock, MaxLayers> clocks;
    };

    /// Takes its clocks back from the animation pass, if it had handed them over.
    void Unpark();

    void Describe(Fields& fields) override;

private:
    struct Layer {
        StateMachine machine;
        Skeleton::Mask mask;
        float weight;
        const StateGraph::Transition* taken = nullptr; ///< In this step.
    };

    void OnEnable() override;
    void OnDisable() override;

    void Prepare();
    void Bind();
    void BindClips();
    float* FindParameter(Key parameter);
    Layer* FindLayer(int layer);
    void Park();
    void Disturb();
    void TakeTransitions();
    void Step(float seconds, bool posed);
    void TakeUpPose();

    Asset<AnimatorController> controller;
    float speed = 1.0f;
    bool alwaysAnimate = false; ///< For things that reach far from their object, or that game rules measure.

    std::optional<Skeleton> skeleton; ///< Made on first use, which may come before the object is first active.
    bool settled = false; ///< Every layer is steady and nothing has changed since: a step only moves time on.
    bool parked = false;
    std::vector<float> parameters;
    std::vector<Layer> layers;
    std::vector<Skeleton::Binding> bindings; ///< By slot.
    EventQueue events;
};

} // namespace Engine
