#pragma once

#include "engine/animation/Model.h"

namespace Engine {

/// Reads the bytes of a .glb file into game space. Throws a `std::exception` with what is wrong with them.
Model ReadGltf(const std::string& modelName, std::string bytes);

} // namespace Engine
