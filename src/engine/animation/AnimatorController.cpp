#include "engine/animation/AnimatorController.h"

#include "engine/animation/StateGraphReader.h"
#include "engine/content/Fields.h"

namespace Engine {
namespace {

Asset<AnimationClip> ClipNamed(const std::string& name, const std::string& model) {
    return LoadAsset<AnimationClip>(name.find('#') == std::string::npos ? model + '#' + name : name);
}

} // namespace

void AnimatorController::Describe(Fields& fields) {
    Asset<AnimatorController> base;
    fields("base", base);
    if (base) {
        fields.Check(base->graph != nullptr, "a base that is not built on this controller");
        *this = *base;
    } else {
        graph = std::make_shared<StateGraph>(ReadStateGraph(fields));
        clips.resize(graph->slots.size());
    }
    fields("model", model);

    if (const auto named = fields.Take("clips")) {
        for (std::size_t index = 0; index < named->MemberCount(); ++index) {
            const auto slot = std::ranges::find(graph->slots, named->MemberName(index));
            if (slot == graph->slots.end()) named->Member(index).Fail("no state plays a clip of that name");
            clips[slot - graph->slots.begin()] = ClipNamed(named->Member(index).AsText(), model);
        }
    }
    for (std::size_t slot = 0; slot < clips.size(); ++slot) {
        if (!clips[slot]) clips[slot] = ClipNamed(graph->slots[slot], model);
    }
}

} // namespace Engine
