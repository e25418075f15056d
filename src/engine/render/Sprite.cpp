/*
 * Loads a sprite as the texture of its name, plus borders looked up under that name in one table.
 */
#include "engine/render/Sprite.h"

#include "engine/content/Fields.h"

namespace Engine {
namespace {

struct SpriteBorders {
    // The keys are sprite names, not fixed fields, so the whole object is taken.
    void Describe(Fields& fields) { Read(fields.TakeWhole(), byName); }

    std::map<std::string, Vec4> byName;
};

} // namespace

Asset<Sprite> Sprite::Load(const std::string& name) {
    auto sprite = std::make_shared<Sprite>(Sprite{name, LoadAsset<Texture>(name)});
    const auto& borders = LoadAsset<SpriteBorders>("sprites/borders")->byName;
    if (const auto found = borders.find(name); found != borders.end()) sprite->border = found->second;
    return sprite;
}

} // namespace Engine
