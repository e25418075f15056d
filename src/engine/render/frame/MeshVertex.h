#pragma once

#include "engine/render/Bitmap.h"

#include <span>

namespace Engine {

class Mesh;
struct BoneWeights;

/// A direction in signed bytes.
struct PackedNormal {
    std::int8_t x = 0, y = 0, z = 0, unused = 0;
};

/// A vertex as the shaders read it.
struct MeshVertex {
    Vec3 position;
    PackedNormal normal;
    PackedNormal hullNormal; ///< The same for all vertices in one place, so that an outline stays closed at hard edges.
    Color32 color;
    Vec2 uv;
};

std::vector<MeshVertex> PackVertices(const Mesh& mesh);

/// Moves vertices from the bind pose into `pose`.
void SkinVertices(std::span<MeshVertex> vertices, std::span<const BoneWeights> skin, std::span<const Mat4> pose);

} // namespace Engine
