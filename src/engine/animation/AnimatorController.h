#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/StateGraph.h"

namespace Engine {

class Fields;

/// A graph of states with a clip in each of its slots. One that names a "base" is an override controller: it shares
/// that one's graph and replaces some of the clips, or the model that they all come from.
struct AnimatorController {
    void Describe(Fields& fields);

    std::shared_ptr<const StateGraph> graph;
    std::vector<Asset<AnimationClip>> clips; ///< By slot.

private:
    std::string model;                  ///< Where clips come from that are named without a model.
    std::vector<std::string> clipNames; ///< By slot, as authored.
};

/// An override controller made while the game runs, for one animator to change clips in. Give it to the animator
/// again after a change: that takes up the new clips where they are.
class AnimatorOverrideController final : public AnimatorController {
public:
    explicit AnimatorOverrideController(Asset<AnimatorController> over);

    /// Null brings back the base's clip.
    void OverrideClip(std::string_view slot, const Asset<AnimationClip>& clip);

private:
    Asset<AnimatorController> base;
};

} // namespace Engine
