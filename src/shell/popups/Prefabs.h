#pragma once

#include "engine/content/Asset.h"

#include <vector>

namespace Engine {
class Fields;
class Template;
} // namespace Engine

namespace Skyhaul {

/// Templates by number.
class Prefabs {
public:
    void Describe(Engine::Fields& fields);

    /// A number outside the list gives the nearest end. Null for a slot that is kept empty.
    const Engine::Template* Get(int value) const;
    int GetLength() const { return static_cast<int>(_objects.size()); }

private:
    std::vector<Engine::Asset<Engine::Template>> _objects;
};

} // namespace Skyhaul
