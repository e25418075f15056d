/*
 * Keeps the properties in an unsorted list that is searched by id. Setting a known id replaces its
 * value, so no id occurs twice.
 */
#include "engine/render/PropertyBlock.h"

#include "engine/content/Fields.h"

#include <algorithm>

namespace Engine {

Vec4 PropertyBlock::GetVector(int id) const {
    const Vec4* value = Find(id);
    return value ? *value : Vec4(0.0f);
}

void PropertyBlock::SetVector(int id, const Vec4& value) {
    const auto entry = std::ranges::find(entries, id, &Entry::id);
    if (entry == entries.end())
        entries.push_back({id, value});
    else
        entry->value = value;
}

// The pointer leads into the list, so adding a property can leave it dangling.
const Vec4* PropertyBlock::Find(int id) const {
    const auto entry = std::ranges::find(entries, id, &Entry::id);
    return entry == entries.end() ? nullptr : &entry->value;
}

void PropertyBlock::DescribeProperties(Fields& fields) {
    const auto describe = [&](std::string_view name, int id) {
        std::optional<Vec4> value;
        fields(name, value);
        // A value that stays empty changes nothing: a material keeps its default, and a renderer's
        // block overrides nothing.
        if (value) SetVector(id, *value);
    };
    describe("color", Property::Tint);
    describe("emission", Property::Emission);
    describe("textureWindow", Property::TextureWindow);
}

} // namespace Engine
