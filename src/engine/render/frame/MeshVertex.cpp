/*
 * Converts mesh data to the layout for the shaders and poses it on the processor. PackVertices
 * finds vertices in the same place through Weld and gives them one summed hull normal.
 * SkinVertices then moves such packed vertices in place, turning both normals along with the
 * position.
 */
#include "engine/render/frame/MeshVertex.h"

#include "engine/render/Mesh.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace Engine {
namespace {

PackedNormal Pack(const Vec3& direction) {
    // Scales to a length of 127, so (0, 3, 4) becomes (0, 76, 101) after the casts cut off the
    // fractions. The small addend lets a zero vector stay zero instead of dividing by zero.
    const Vec3 bytes = direction * (127.0f / std::sqrt(glm::dot(direction, direction) + 1e-12f));
    return {static_cast<std::int8_t>(bytes.x), static_cast<std::int8_t>(bytes.y), static_cast<std::int8_t>(bytes.z)};
}

// Leaves out the translation in the fourth column, which directions must not get; SkinVertices
// adds it for positions.
Vec3 Turn(const Mat4& matrix, const Vec3& direction) {
    return Vec3(matrix[0]) * direction.x + Vec3(matrix[1]) * direction.y + Vec3(matrix[2]) * direction.z;
}

PackedNormal Turn(const Mat4& matrix, PackedNormal normal) {
    // The bytes need not be scaled back to unit length first, since Pack sets the length anew.
    return Pack(Turn(matrix, Vec3(normal.x, normal.y, normal.z)));
}

/// For each vertex, the first one that lies in the same place.
std::vector<std::uint32_t> Weld(const std::vector<Vec3>& positions) {
    constexpr std::uint32_t Vacant = ~0u;
    // A power of two lets a mask wrap the slots, and at least half of them stay vacant, so that
    // each search ends. Three positions get 8 slots.
    std::vector<std::uint32_t> table(std::bit_ceil(positions.size() * 2), Vacant);
    std::vector<std::uint32_t> firsts(positions.size());
    for (std::uint32_t i = 0; i < positions.size(); ++i) {
        std::uint64_t hash = 0;
        // Adding zero turns -0 into 0.
        for (int axis = 0; axis < 3; ++axis)
            hash = (hash ^ std::bit_cast<std::uint32_t>(positions[i][axis] + 0.0f)) * 0x9E3779B97F4A7C15u;
        // The upper half of the product is taken because its bits are mixed better than the lowest
        // ones.
        std::size_t slot = (hash >> 32) & (table.size() - 1);
        while (table[slot] != Vacant && positions[table[slot]] != positions[i]) slot = (slot + 1) & (table.size() - 1);
        // The search ended without a match, so this vertex is the first in its place and stands
        // for those that follow.
        if (table[slot] == Vacant) table[slot] = i;
        firsts[i] = table[slot];
    }
    return firsts;
}

} // namespace

std::vector<MeshVertex> PackVertices(const Mesh& mesh) {
    const MeshData& data = mesh.Data();
    const auto normalOf = [&](std::size_t i) {
        return data.normals.empty() ? Vec3(0.0f, 1.0f, 0.0f) : data.normals[i];
    };
    const std::vector<std::uint32_t> firsts = Weld(data.positions);
    std::vector<Vec3> hullNormals(firsts.size(), Vec3(0.0f));
    // Sums gather at the first vertex of each place. Normals (1, 0, 0) and (0, 1, 0) add up to (1,
    // 1, 0), which packs to (89, 89, 0) for both vertices.
    for (std::size_t i = 0; i < firsts.size(); ++i) hullNormals[firsts[i]] += normalOf(i);

    std::vector<MeshVertex> vertices;
    vertices.reserve(firsts.size());
    for (std::size_t i = 0; i < firsts.size(); ++i)
        vertices.push_back({data.positions[i], Pack(normalOf(i)), Pack(hullNormals[firsts[i]]),
                            data.colors.empty() ? Color32{} : data.colors[i],
                            data.uvs.empty() ? Vec2(0.0f) : data.uvs[i]});
    return vertices;
}

// Needs a skin entry for each vertex and a matrix for each bone named there. The vertices have to
// be in the bind pose, as a second call would move them again.
void SkinVertices(std::span<MeshVertex> vertices, std::span<const BoneWeights> skin, std::span<const Mat4> pose) {
    Mat4 blended;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const auto& [bones, weights] = skin[i];
        // A vertex that follows practically one bone uses its matrix directly, which saves
        // blending four.
        const bool followsOneBone = weights.x > 0.999f;
        if (!followsOneBone)
            blended = pose[bones[0]] * weights.x + pose[bones[1]] * weights.y + pose[bones[2]] * weights.z +
                      pose[bones[3]] * weights.w;
        const Mat4& matrix = followsOneBone ? pose[bones[0]] : blended;
        MeshVertex& vertex = vertices[i];
        vertex.position = Turn(matrix, vertex.position) + Vec3(matrix[3]);
        vertex.normal = Turn(matrix, vertex.normal);
        vertex.hullNormal = Turn(matrix, vertex.hullNormal);
    }
}

} // namespace Engine
