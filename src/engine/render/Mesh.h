#pragma once

#include "engine/content/Asset.h"
#include "engine/render/Bitmap.h"
#include "engine/render/BoundingBox.h"
#include "engine/render/Resource.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Engine {

/// The bones that move one vertex. The weights add up to 1.
struct BoneWeights {
    std::array<std::uint8_t, 4> bones{};
    Vec4 weights{1.0f, 0.0f, 0.0f, 0.0f};
};

/// A bone is the scene object of that name, so a mesh fits every skeleton with the same names.
struct Bone {
    std::string name;
    Mat4 inverseBindPose{1.0f};

    bool operator==(const Bone&) const = default;
};

/// Triangles in game space. The front of (a, b, c) is where cross(b - a, c - a) points: clockwise as the player sees
/// it. Each of the optional lists is empty or as long as `positions`.
struct MeshData {
    std::vector<Vec3> positions;
    std::vector<std::uint32_t> indices;
    std::vector<Vec3> normals;     ///< Optional: up.
    std::vector<Color32> colors;   ///< Optional: white. As drawn: the model files' linear colours in sRGB.
    std::vector<Vec2> uvs;         ///< Optional: zero.
    std::vector<BoneWeights> skin; ///< Optional: rigid.
    std::vector<Bone> bones;
};

/// Geometry that never changes: to show another shape, make another mesh.
class Mesh final : public Resource {
public:
    /// "models/hero#Torso", or one of "primitives/cube", "primitives/sphere" and "primitives/quad". The primitives are
    /// one metre across and centred; the quad stands in the xy plane and faces -z.
    static Asset<Mesh> Load(const std::string& name);

    /// Throws `std::invalid_argument` when the lists do not fit one another.
    Mesh(std::string name, MeshData data);

    const std::string& Name() const { return name; }
    const MeshData& Data() const { return data; }
    const BoundingBox& LocalBounds() const { return bounds; }
    bool IsSkinned() const { return !data.skin.empty(); }
    /// `pose` holds, for each bone, the matrix from the bind pose to the world.
    BoundingBox PosedBounds(std::span<const Mat4> pose) const;

private:
    std::string name;
    MeshData data;
    BoundingBox bounds;
    std::vector<BoundingBox> boneBounds;
};

} // namespace Engine
