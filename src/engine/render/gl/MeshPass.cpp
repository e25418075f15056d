/*
 * Draws the meshes of a frame in stages that share one MeshQueue: Prepare builds it and fills the
 * buffers for posed vertices and instances, then DrawShadows and DrawSurfaces walk its lists. Each
 * draw ends in Submit, which binds the geometry, points the instance inputs at the right rows and
 * issues the call. DrawSurfaces sets neither depth test nor blending for its solid draws and
 * relies on the state that DrawShadows leaves.
 */
#include "engine/render/gl/MeshPass.h"

#include "engine/render/Mesh.h"
#include "engine/render/gl/Textures.h"

#include <GLES3/gl3.h>

namespace Engine::Gl {
namespace {

// Must match the mesh vertex shader: toWorld takes locations 5 to 7, then tint, emission and
// textureWindow take 8 to 10.
constexpr unsigned FirstInstanceAttribute = 5;
constexpr unsigned InstanceAttributes = sizeof(MeshInstance) / sizeof(Vec4);

void Upload(Geometry& geometry, std::span<const MeshVertex> vertices, std::span<const std::uint32_t> indices,
            Geometry::Usage usage) {
    geometry.Upload(std::as_bytes(vertices), std::as_bytes(indices), usage);
    SetAttribute(0, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, position));
    SetAttribute(1, 4, GL_BYTE, sizeof(MeshVertex), offsetof(MeshVertex, normal));
    SetAttribute(2, 4, GL_BYTE, sizeof(MeshVertex), offsetof(MeshVertex, hullNormal));
    SetAttribute(3, 4, GL_UNSIGNED_BYTE, sizeof(MeshVertex), offsetof(MeshVertex, color));
    SetAttribute(4, 2, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, uv));
    // A divisor of 1 steps these inputs once per copy rather than once per vertex.
    for (unsigned i = 0; i < InstanceAttributes; ++i) glVertexAttribDivisor(FirstInstanceAttribute + i, 1);
}

Shader ShaderFor(const Material& material) {
    if (material.shading == Shading::Water) return Shader::Water;
    if (material.shading == Shading::Lit) return material.texture ? Shader::LitTextured : Shader::Lit;
    return material.texture ? Shader::UnlitTextured : Shader::Unlit;
}

} // namespace

MeshPass::MeshPass(Programs& programs, Textures& textures, FrameStatistics& statistics)
    : programs(programs), textures(textures), statistics(statistics) {}

void MeshPass::Prepare(const DrawList& list) {
    meshes.DropOrphans();
    queue.Build(list);
    Upload(posed, queue.PosedVertices(), queue.PosedIndices(), Geometry::Usage::OneFrame);
    const auto bytes = std::as_bytes(queue.Instances());
    glBindBuffer(GL_ARRAY_BUFFER, instances.Name());
    glBufferData(GL_ARRAY_BUFFER, std::ssize(bytes), bytes.data(), GL_STREAM_DRAW);
}

void MeshPass::DrawShadows(const Mat4& toShadowMap) {
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depths away from the sun, so that a lit surface does not fall into its own
    // shadow.
    glPolygonOffset(1.0f, 12.0f);
    programs.Use(Shader::Shadow, {.toClip = toShadowMap});
    for (const MeshDraw& draw : queue.ShadowDraws()) {
        SetEnabled(GL_CULL_FACE, !draw.material->doubleSided);
        Submit(draw);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void MeshPass::DrawSurfaces(const Uniforms& uniforms) {
    for (const MeshDraw& draw : queue.SolidDraws()) DrawSurface(draw, uniforms);
    DrawOutlines(uniforms);

    glEnable(GL_BLEND);
    // Blended surfaces are tested against the solid ones but store no depth, so they do not hide
    // one another. Writes stay off until ShadowTarget::Begin.
    glDepthMask(GL_FALSE);
    for (const MeshDraw& draw : queue.BlendedDraws()) {
        // The source is premultiplied, hence GL_ONE: half-covering red (0.5, 0, 0, 0.5) over white
        // gives (1, 0.5, 0.5).
        glBlendFunc(GL_ONE, draw.material->blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
        SetEnabled(GL_DEPTH_TEST, !draw.material->onTop);
        DrawSurface(draw, uniforms);
    }
}

void MeshPass::DrawSurface(const MeshDraw& draw, const Uniforms& uniforms) {
    const Material& material = *draw.material;
    programs.Use(ShaderFor(material), uniforms);
    if (material.texture) glBindTexture(GL_TEXTURE_2D_ARRAY, textures.Alone(*material.texture).name);
    SetEnabled(GL_CULL_FACE, !material.doubleSided);
    Submit(draw);
}

/// An outline is the inside of a slightly swollen copy.
void MeshPass::DrawOutlines(Uniforms uniforms) {
    glEnable(GL_CULL_FACE);
    // Only the far side of the hull is drawn, and the solid mesh's depth hides it except around
    // the rim. DrawSurface counts on back faces being the culled ones, hence the reset below.
    glCullFace(GL_FRONT);
    for (const MeshDraw& draw : queue.SolidDraws()) {
        if (draw.material->outline <= 0.0f) continue;
        uniforms.outlineWidth = draw.material->outline;
        programs.Use(Shader::Outline, uniforms);
        Submit(draw);
    }
    glCullFace(GL_BACK);
}

void MeshPass::Submit(const MeshDraw& draw) {
    const auto upload = [&](Geometry& copy, unsigned) {
        Upload(copy, PackVertices(*draw.mesh), draw.mesh->Data().indices, Geometry::Usage::Lasting);
    };
    (draw.mesh ? meshes.Get(*draw.mesh, upload) : posed).Bind();
    // SetAttribute records the bound array buffer, and a fresh upload leaves the mesh's vertices
    // bound there. OpenGL ES 3.0 has no first-instance argument, so the offset moves instead: with
    // first = 10, attribute 6 starts one Vec4 into the eleventh MeshInstance.
    glBindBuffer(GL_ARRAY_BUFFER, instances.Name());
    for (unsigned i = 0; i < InstanceAttributes; ++i)
        SetAttribute(FirstInstanceAttribute + i, 4, GL_FLOAT, sizeof(MeshInstance),
                     draw.instances.first * sizeof(MeshInstance) + i * sizeof(Vec4));
    // Mirroring reverses the winding of the triangles, so the front side swaps too.
    glFrontFace(draw.mirrored ? GL_CCW : GL_CW);
    DrawTriangles(draw.indices, draw.instances.count, statistics);
}

} // namespace Engine::Gl
