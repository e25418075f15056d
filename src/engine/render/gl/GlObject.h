#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"

#include <cstddef>
#include <span>
#include <utility>

namespace Engine::Gl {

enum class Kind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Program };

unsigned Create(Kind kind);
void Delete(Kind kind, unsigned name);

/// Owns one OpenGL object.
template <Kind kind>
class Object {
public:
    Object() = default;
    Object(Object&& other) noexcept : name(std::exchange(other.name, 0)) {}
    ~Object() { Delete(kind, name); }

    unsigned Name() const { return name; }

private:
    unsigned name = Create(kind);
};

/// Vertices and indices with the description of their layout.
class Geometry {
public:
    enum class Usage { Lasting, OneFrame };

    /// Leaves the geometry bound, ready for `SetAttribute`.
    void Upload(std::span<const std::byte> vertexBytes, std::span<const std::byte> indexBytes, Usage usage);
    void Bind() const;

private:
    Object<Kind::VertexArray> layout;
    Object<Kind::Buffer> vertices;
    Object<Kind::Buffer> indices;
};

/// Points a shader input at the bound vertex buffer. Bytes are read as fractions.
void SetAttribute(unsigned location, int components, unsigned type, std::size_t stride, std::size_t offset);

/// One draw call from the bound geometry.
void DrawTriangles(IndexRange indices, std::uint32_t copies, FrameStatistics& statistics);

void SetEnabled(unsigned capability, bool enabled);

} // namespace Engine::Gl
