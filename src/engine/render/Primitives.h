#pragma once

#include "engine/render/Mesh.h"

namespace Engine {

/// The built-in mesh of that name, such as "primitives/cube"; null for any other name.
Asset<Mesh> MakePrimitive(const std::string& name);

} // namespace Engine
