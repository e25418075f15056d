#pragma once

#include <string>
#include <vector>

namespace Engine {

/// The models that the template "worlds/meadow" and the templates inside it name in their "model" fields, each once,
/// in the order found. Only the files are read: nothing is built.
std::vector<std::string> ModelsOfTemplate(const std::string& name);

} // namespace Engine
