/*
 * Looks up templates by number, clamped to the list.
 */
#include "shell/popups/Prefabs.h"

#include "engine/content/Fields.h"
#include "engine/content/Template.h"

#include <algorithm>

namespace Skyhaul {

void Prefabs::Describe(Engine::Fields& fields) {
    fields("_objects", _objects);
    fields.Check(!_objects.empty(), "at least one template");
}

const Engine::Template* Prefabs::Get(int value) const {
    // With three templates, 7 gives slot 2. Clamping needs a non-empty list, which Describe
    // checks.
    return _objects[static_cast<std::size_t>(std::clamp(value, 0, GetLength() - 1))].get();
}

} // namespace Skyhaul
