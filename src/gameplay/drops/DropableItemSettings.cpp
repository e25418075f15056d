/*
 * Binds the designer's drop settings to their members and gives each drop item its pool. Neither
 * list may be empty, and the fall time and radius may not be negative, while the starting height
 * may.
 */
#include "gameplay/drops/DropableItemSettings.h"

#include "engine/content/Fields.h"
#include "engine/content/Template.h"

namespace Skyhaul {

void DropAnimation::Describe(Engine::Fields& fields) {
    fields("fallStyle", fallStyle);
    fields("fallAnimationCurve", fallAnimationCurve);
    fields("fallYAnimationCurve", fallYAnimationCurve);
    fields("fallTime", fallTime, Engine::AtLeast(0));
    fields("offsetY", offsetY);
    fields("radius", radius, Engine::AtLeast(0));
}

CustomDropItem::CustomDropItem(DropableItemType type, Engine::Asset<Engine::Template> itsPrefab)
    : dropableItemType(type), prefab(std::move(itsPrefab)) {}

void CustomDropItem::Describe(Engine::Fields& fields) {
    fields("dropableItemType", dropableItemType);
    fields("prefab", prefab);
}

void CustomDropItem::Initialise() {
    // GetDropObject and Unload use the pool without a check, so this has to run before either;
    // Drop::RegisterDropItem sees to it.
    pool = std::make_unique<Orvelle::Pool>(
        Orvelle::PoolSettings(std::string(Engine::NameOf(dropableItemType)), prefab, 1, true));
}

void DropableItemSettings::Describe(Engine::Fields& fields) {
    fields("customDropItems", customDropItems, Engine::NotEmpty());
    fields("dropAnimations", dropAnimations, Engine::NotEmpty());
}

} // namespace Skyhaul
