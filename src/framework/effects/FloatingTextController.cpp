/*
 * Spawns floating texts by style, using a map from the hash of a style's name to its pool.
 * Inititalise has to run before the first spawn, since it sets the static instance and fills the
 * map and the pools. A spawn then finds the style, takes a pooled copy, places it and activates
 * its behaviour.
 */
#include "framework/effects/FloatingTextController.h"

#include "engine/content/Fields.h"
#include "engine/content/Template.h"
#include "framework/effects/FloatingTextBehaviour.h"

#include <algorithm>

namespace Orvelle {

void FloatingTextCase::Describe(Engine::Fields& fields) {
    fields("name", name);
    fields("floatingTextBehaviour", floatingTextBehaviour);
    fields.Check(floatingTextBehaviour != nullptr, "a style's template");
}

void FloatingTextCase::Initialise() {
    floatingTextPool = std::make_unique<Pool>(PoolSettings(floatingTextBehaviour, 1, true));
    floatingTextPool->Initialize();
}

void FloatingTextController::Describe(Engine::Fields& fields) {
    fields("floatingTextCases", floatingTextCases);
}

void FloatingTextController::Inititalise() {
    // The static spawn functions work on this one instance, so the controller initialised last
    // serves them.
    instance = this;
    floatingTextLink.clear();
    for (FloatingTextCase& style : floatingTextCases) {
        style.Initialise();
        // The map points into floatingTextCases, so that vector must not grow or be reordered
        // afterwards. emplace ignores a hash that is already present.
        floatingTextLink.emplace(GetHash(style.Name()), &style);
    }
}

int FloatingTextController::GetHash(std::string_view textStyleName) {
    return Engine::HashOf(textStyleName);
}

std::string FloatingTextController::DamageText(float damage) {
    // The minimum applies after rounding: 0.3 rounds to 0, is raised to 1 and gives "-1".
    return "-" + std::to_string(std::max(Engine::RoundToInt(damage), 1));
}

// Hashes the name on each call. A caller that spawns often can keep the result of GetHash and use
// the other overload.
FloatingTextBaseBehaviour* FloatingTextController::SpawnFloatingText(std::string_view floatingTextName,
                                                                     std::string_view text, Engine::Vec3 position,
                                                                     Engine::Quat rotation, float scale) {
    return SpawnFloatingText(GetHash(floatingTextName), text, position, rotation, scale);
}

FloatingTextBaseBehaviour* FloatingTextController::SpawnFloatingText(int floatingTextNameHash, std::string_view text,
                                                                     Engine::Vec3 position, Engine::Quat rotation,
                                                                     float scale) {
    const auto style = instance->floatingTextLink.find(floatingTextNameHash);
    if (style == instance->floatingTextLink.end()) return nullptr;
    // Position and rotation are set while taking the copy, ahead of Activate, because a style may
    // read its position there as the place to come to rest.
    const Engine::Ref<Engine::SceneObject> copy = style->second->FloatingTextPool()->GetPooledObject(
        PooledObjectSettings().SetPosition(position).SetRotation(rotation));
    // Asks for the base type, so the template may carry either style.
    const Engine::Ref<FloatingTextBaseBehaviour> behaviour = copy->GetComponent<FloatingTextBaseBehaviour>();
    behaviour->Activate(text, scale);
    return behaviour;
}

} // namespace Orvelle
