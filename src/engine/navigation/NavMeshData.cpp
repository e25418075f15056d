/*
 * Binds the walker's measures to their field names, then checks them together, since agentHeight
 * can only be judged once stepHeight is known.
 */
#include "engine/navigation/NavMeshData.h"

#include "engine/content/Fields.h"

namespace Engine {

void NavMeshData::Describe(Fields& fields) {
    fields("agentRadius", agentRadius);
    fields("agentHeight", agentHeight);
    fields("stepHeight", stepHeight);
    fields("maxSlope", maxSlope);
    fields.Check(agentRadius >= 0.0f && stepHeight >= 0.0f && agentHeight > stepHeight,
                 "no negative size, and an agentHeight above the stepHeight");
}

} // namespace Engine
