#pragma once

#include "engine/render/gl/Programs.h"

namespace Engine::Gl {

class Textures;

/// Draws a frame's batches into the bound framebuffer: one call for each run that lies in one array texture, which
/// for most is the atlas.
class BatchPass {
public:
    BatchPass(Programs& programs, Textures& textures, FrameStatistics& statistics);

    void Prepare(const DrawList& list);
    void Draw(BatchSpace space, const Mat4& toClip);

private:
    struct Vertex {
        Vec3 position;
        Vec3 uv; ///< With the layer in z.
        Color32 color;
    };

    struct Run {
        BatchSpace space;
        unsigned texture;
        IndexRange indices;
    };

    void Append(const DrawList& list, const DrawList::BatchItem& item);

    Programs& programs;
    Textures& textures;
    FrameStatistics& statistics;
    std::vector<const DrawList::BatchItem*> order;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Run> runs;
    Geometry geometry;
};

} // namespace Engine::Gl
