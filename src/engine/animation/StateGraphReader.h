#pragma once

#include "engine/animation/StateGraph.h"

namespace Engine {

class Fields;

/// Reads the "parameters" and "layers" of an animator controller.
StateGraph ReadStateGraph(Fields& fields);

} // namespace Engine
