/*
 * Declares the pass that keeps a frame's queue, posed geometry and instance buffer between Prepare
 * and the draw calls, along with mesh uploads that last longer.
 */
#pragma once

#include "engine/render/frame/MeshQueue.h"
#include "engine/render/gl/Programs.h"

namespace Engine::Gl {

class Textures;

/// Draws a frame's meshes into the bound framebuffer.
class MeshPass {
public:
    MeshPass(Programs& programs, Textures& textures, FrameStatistics& statistics);

    void Prepare(const DrawList& list);
    void DrawShadows(const Mat4& toShadowMap);
    void DrawSurfaces(const Uniforms& uniforms);

private:
    void DrawSurface(const MeshDraw& draw, const Uniforms& uniforms);
    void DrawOutlines(Uniforms uniforms);
    void Submit(const MeshDraw& draw);

    // Held by reference, so all three must outlive the pass.
    Programs& programs;
    Textures& textures;
    FrameStatistics& statistics;
    MeshQueue queue;
    ResourceCache<Geometry> meshes;
    Geometry posed;
    Object<Kind::Buffer> instances;
};

} // namespace Engine::Gl
