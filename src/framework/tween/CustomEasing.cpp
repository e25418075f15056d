/*
 * Keeps the custom easing curves that are looked up by name. Ease::Initialise prepares each curve
 * and links the hash of its name to its index in the settings; lookups by name hash it and go the
 * same way. It must run before a lookup can succeed.
 */
#include "framework/tween/Ease.h"

#include "engine/content/Fields.h"

namespace Orvelle {
namespace {

struct Registry {
    Engine::Asset<EasingSettings> settings;
    std::unordered_map<int, std::size_t> customEasingFunctionsLink;
};

} // namespace

AnimationCurveEasingFunction::AnimationCurveEasingFunction(Engine::Curve curve) : easingCurve(std::move(curve)) {
    Initialise();
}

float AnimationCurveEasingFunction::Interpolate(float p) const {
    // Stretches progress over the curve's own time: with the last key at 2, a p of 0.5 reads the
    // curve at 1.
    return easingCurve.Evaluate(p * totalEasingTime);
}

void AnimationCurveEasingFunction::Initialise() {
    // The check comes first because back() on an empty list is undefined.
    if (easingCurve.Keys().empty()) throw std::invalid_argument("An easing curve needs at least one key.");
    totalEasingTime = easingCurve.Keys().back().time;
}

void CustomEasingFunction::Describe(Engine::Fields& fields) {
    fields("name", name);
    fields("easingCurve", easingCurve);
    fields.Check(!name.empty() && !easingCurve.Keys().empty(), "a name and a curve with keys");
}

void EasingSettings::Describe(Engine::Fields& fields) {
    fields("customEasingFunctions", customEasingFunctions);
}

void Ease::Initialise(const std::shared_ptr<EasingSettings>& easingSettings) {
    if (!easingSettings) throw std::invalid_argument("The easing settings are missing.");
    Registry& registry = Engine::PerRun<Registry>() = {easingSettings};
    auto& functions = easingSettings->CustomEasingFunctions();
    for (std::size_t index = 0; index < functions.size(); ++index) {
        // Describe fills in the keys but not the total time, which stays 0 until this call.
        functions[index].Initialise();
        registry.customEasingFunctionsLink.emplace(Engine::HashOf(functions[index].Name()), index);
    }
}

const CustomEasingFunction& Ease::GetCustomEasingFunction(std::string_view name) {
    return GetCustomEasingFunction(Engine::HashOf(name));
}

const CustomEasingFunction& Ease::GetCustomEasingFunction(int hash) {
    const Registry& registry = Engine::PerRun<Registry>();
    const std::size_t index = registry.customEasingFunctionsLink.at(hash);
    // The link is an index, so the list must keep its order after Initialise.
    return registry.settings->CustomEasingFunctions()[index];
}

} // namespace Orvelle
