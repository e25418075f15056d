#pragma once

#include "engine/render/Batch.h"
#include "engine/render/View.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

class Mesh;

/// A run of elements in a list.
struct IndexRange {
    std::uint32_t first = 0;
    std::uint32_t count = 0;
};

/// The length of a list, in the type that ranges and indices use.
std::uint32_t CountOf(const auto& list) {
    return static_cast<std::uint32_t>(list.size());
}

/// Everything that one frame shows. It keeps its memory from frame to frame, and copies the geometry it is handed;
/// meshes, materials and textures must outlive the frame.
class DrawList {
public:
    /// What may differ between the copies of a mesh within one draw call.
    struct Look {
        Vec4 tint;
        Vec4 emission;
        Vec4 textureWindow;

        bool operator==(const Look&) const = default;
    };

    struct MeshItem {
        const Mesh* mesh;
        const Material* material;
        Mat4 toWorld;
        Look look;
        std::span<const Mat4> pose; ///< Empty for a rigid mesh.
        float depth;
        bool mirrored;
        bool inView; ///< Otherwise only its shadow shows.
    };

    struct BatchItem {
        BatchStyle style;
        IndexRange vertices;
        IndexRange indices; ///< Their values count from the start of all vertices.
    };

    void Begin(const View& view);

    const View& GetView() const { return view; }

    /// Says that something opaque hides the whole world from view.
    void CoverScreen() { screenCovered = true; }
    bool ScreenCovered() const { return screenCovered; }

    /// The corners go round the quad, in either direction.
    void AddQuad(const BatchStyle& style, const std::array<BatchVertex, 4>& corners);
    void AddTriangles(const BatchStyle& style, std::span<const BatchVertex> vertices,
                      std::span<const std::uint32_t> indices);
    /// A ribbon: the vertices alternate between its two edges.
    void AddStrip(const BatchStyle& style, std::span<const BatchVertex> vertices);

    /// Left out when neither it nor its shadow can be seen. `overrides` may be null.
    void AddMesh(const Mesh& mesh, const Material& material, const Mat4& toWorld,
                 const PropertyBlock* overrides = nullptr);
    /// `pose` takes each bone from the bind pose to the world, and must outlive the frame.
    void AddSkinnedMesh(const Mesh& mesh, const Material& material, std::span<const Mat4> pose,
                        const PropertyBlock* overrides = nullptr);

    std::span<const MeshItem> Meshes() const { return meshes; }
    std::span<const BatchItem> Batches() const { return batches; }
    std::span<const BatchVertex> BatchVertices() const { return batchVertices; }
    std::span<const std::uint32_t> BatchIndices() const { return batchIndices; }

private:
    void Add(const Mesh& mesh, const Material& material, const Mat4& toWorld, std::span<const Mat4> pose,
             const PropertyBlock* overrides);
    std::uint32_t Extend(const BatchStyle& style, std::span<const BatchVertex> vertices, std::uint32_t indexCount);

    View view;
    bool screenCovered = false;
    std::vector<MeshItem> meshes;
    std::vector<BatchItem> batches;
    std::vector<BatchVertex> batchVertices;
    std::vector<std::uint32_t> batchIndices;
};

} // namespace Engine
