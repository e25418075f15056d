#pragma once

namespace Engine {

class Fields;

/// An asset that says for whom a navigation mesh is built. The polygons themselves are made at run time.
struct NavMeshData {
    void Describe(Fields& fields);

    float agentRadius = 0.4f; ///< Metres kept clear of every edge and wall.
    float agentHeight = 2.0f; ///< Metres of headroom needed.
    float stepHeight = 0.4f;  ///< Metres of the highest ledge walked over.
    float maxSlope = 45.0f;   ///< Degrees.
};

} // namespace Engine
