/*
 * Turns the engine's calls into OpenGL ES ones: Create and Delete back the lifetime of Object,
 * Geometry fills a vertex array and its two buffers, and DrawTriangles issues a draw and counts
 * it. All of it acts on the context's current bindings, so the order matters: Geometry::Upload or
 * Bind, then SetAttribute, then DrawTriangles.
 */
#include "engine/render/gl/GlObject.h"

#include <GLES3/gl3.h>

#include <bit>

namespace Engine::Gl {

namespace {

const void* BufferOffset(std::size_t bytes) {
    return std::bit_cast<const void*>(bytes);
}

} // namespace

unsigned Create(Kind kind) {
    GLuint name = 0;
    switch (kind) {
    case Kind::Buffer: glGenBuffers(1, &name); break;
    case Kind::VertexArray: glGenVertexArrays(1, &name); break;
    case Kind::Texture: glGenTextures(1, &name); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &name); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &name); break;
    case Kind::Program: name = glCreateProgram(); break;
    }
    return name;
}

// GL ignores the name 0, so an Object that was moved from can be destroyed like any other.
void Delete(Kind kind, unsigned name) {
    switch (kind) {
    case Kind::Buffer: glDeleteBuffers(1, &name); break;
    case Kind::VertexArray: glDeleteVertexArrays(1, &name); break;
    case Kind::Texture: glDeleteTextures(1, &name); break;
    case Kind::Renderbuffer: glDeleteRenderbuffers(1, &name); break;
    case Kind::Framebuffer: glDeleteFramebuffers(1, &name); break;
    case Kind::Program: glDeleteProgram(name); break;
    }
}

void Geometry::Upload(std::span<const std::byte> vertexBytes, std::span<const std::byte> indexBytes, Usage usage) {
    const GLenum hint = usage == Usage::Lasting ? GL_STATIC_DRAW : GL_STREAM_DRAW;
    // The vertex array records the index buffer's binding, so it must be bound first; otherwise
    // the indices would attach to whichever vertex array was bound before.
    Bind();
    glBindBuffer(GL_ARRAY_BUFFER, vertices.Name());
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertexBytes), vertexBytes.data(), hint);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices.Name());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indexBytes), indexBytes.data(), hint);
}

void Geometry::Bind() const {
    glBindVertexArray(layout.Name());
}

void SetAttribute(unsigned location, int components, unsigned type, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // Types other than float are normalised: an unsigned byte of 255 and a signed one of 127 both
    // arrive as 1.0. The call also records the buffer now bound to GL_ARRAY_BUFFER as the source.
    glVertexAttribPointer(location, components, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                          BufferOffset(offset));
}

void DrawTriangles(IndexRange indices, std::uint32_t copies, FrameStatistics& statistics) {
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indices.count), GL_UNSIGNED_INT,
                            BufferOffset(indices.first * sizeof(std::uint32_t)), static_cast<GLsizei>(copies));
    statistics.drawCalls += 1;
    // With 36 indices and 2 copies this adds 36 / 3 * 2 = 24.
    statistics.triangles += static_cast<int>(indices.count / 3 * copies);
}

void SetEnabled(unsigned capability, bool enabled) {
    (enabled ? glEnable : glDisable)(capability);
}

} // namespace Engine::Gl
