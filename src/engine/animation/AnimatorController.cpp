/*
 * Fills each slot of a state graph with a clip, from authored fields or, while the game runs, over
 * a base. Both kinds of override keep the base's graph pointer, by which `Animator::SetController`
 * knows that states may carry on.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/animation/StateGraphReader.h"
#include "engine/content/Fields.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace Engine {

void AnimatorController::Describe(Fields& fields) {
    Asset<AnimatorController> base;
    fields("base", base);
    if (base) {
        // Takes over graph, model and clip names, so that the fields read below replace only what
        // the override mentions.
        fields.Check(base->graph != nullptr, "a base that is not built on this controller");
        *this = *base;
    } else {
        graph = std::make_shared<StateGraph>(ReadStateGraph(fields));
        clipNames = graph->slots;
    }
    fields("model", model);

    if (const auto named = fields.Take("clips")) {
        for (std::size_t index = 0; index < named->MemberCount(); ++index) {
            const auto slot = std::ranges::find(graph->slots, named->MemberName(index));
            if (slot == graph->slots.end()) named->Member(index).Fail("no state plays a clip of that name");
            clipNames[slot - graph->slots.begin()] = named->Member(index).AsText();
        }
    }
    clips.clear();
    for (const std::string& name : clipNames) {
        // With the model "models/hero", "Run" becomes "models/hero#Run", while a name with '#'
        // stands as it is. An override that changes only the model thus moves all the short names
        // to it.
        clips.push_back(LoadAsset<AnimationClip>(name.find('#') == std::string::npos ? model + '#' + name : name));
    }
}

AnimatorOverrideController::AnimatorOverrideController(Asset<AnimatorController> over)
    : AnimatorController(*over), base(std::move(over)) {}

void AnimatorOverrideController::OverrideClip(std::string_view slot, const Asset<AnimationClip>& clip) {
    const auto found = std::ranges::find(graph->slots, slot);
    if (found == graph->slots.end()) return Log::Warning("The animator controller has no slot \"{}\".", slot);
    const auto index = found - graph->slots.begin();
    clips[index] = clip ? clip : base->clips[index];
}

} // namespace Engine
