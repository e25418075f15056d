/*
 * Builds each primitive from grids. AddGrid makes the texture coordinates and the indices, while
 * its callback must add exactly one position and one normal for each corner, or the lists no
 * longer match.
 */
#include "engine/render/Primitives.h"

#include <cmath>

namespace Engine {
namespace {

/// Adds a grid of cells. `place` takes the texture coordinates of a corner and adds its position and normal.
template <typename Place>
void AddGrid(MeshData& data, std::uint32_t columns, std::uint32_t rows, Place place) {
    const auto first = static_cast<std::uint32_t>(data.positions.size());
    for (std::uint32_t row = 0; row <= rows; ++row) {
        for (std::uint32_t column = 0; column <= columns; ++column) {
            place(data.uvs.emplace_back(Vec2(column, row) / Vec2(columns, rows)));
            // The last row and column add corners but begin no cell.
            if (row == rows || column == columns) continue;
            // With 32 columns and first at 0, the cell in row 1, column 2 has its top corner at 35
            // and the one below at 68.
            const std::uint32_t top = first + row * (columns + 1) + column;
            const std::uint32_t bottom = top + columns + 1;
            data.indices.insert(data.indices.end(), {top, top + 1, bottom + 1, top, bottom + 1, bottom});
        }
    }
}

void AddSquare(MeshData& data, const Vec3& center, const Vec3& normal) {
    // Must be at right angles to the normal: for a face that looks along y, the y axis would make
    // the cross product zero.
    const Vec3 up = normal.y == 0.0f ? Vec3(0.0f, 1.0f, 0.0f) : Vec3(0.0f, 0.0f, 1.0f);
    AddGrid(data, 1, 1, [&](const Vec2& uv) {
        // For the quad the cross product is +x, so uv (0, 0) lands at (-0.5, 0.5, 0).
        data.positions.push_back(center + glm::cross(normal, up) * (uv.x - 0.5f) + up * (0.5f - uv.y));
        data.normals.push_back(normal);
    });
}

void AddCube(MeshData& data) {
    for (const Vec3& axis : {Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1)})
        for (const Vec3& normal : {axis, -axis}) AddSquare(data, normal * 0.5f, normal);
}

void AddSphere(MeshData& data) {
    // The first and last columns coincide in space but have u 0 and 1, so that the texture closes
    // round the sphere.
    AddGrid(data, 32, 16, [&](const Vec2& uv) {
        const Vec2 angle = uv * Vec2(2.0f, 1.0f) * Pi;
        const Vec3 normal(std::cos(angle.x) * std::sin(angle.y), std::cos(angle.y),
                          std::sin(angle.x) * std::sin(angle.y));
        data.positions.push_back(normal * 0.5f);
        data.normals.push_back(normal);
    });
}

} // namespace

Asset<Mesh> MakePrimitive(const std::string& name) {
    MeshData data;
    if (name == "primitives/cube")
        AddCube(data);
    else if (name == "primitives/sphere")
        AddSphere(data);
    else if (name == "primitives/quad")
        AddSquare(data, Vec3(0.0f), Vec3(0.0f, 0.0f, -1.0f));
    else
        return nullptr;
    return std::make_shared<Mesh>(name, std::move(data));
}

} // namespace Engine
