#pragma once

#include "engine/render/gl/GlObject.h"
#include "engine/render/gl/Shaders.h"

#include <optional>

namespace Engine::Gl {

/// The texture units.
inline constexpr unsigned PictureUnit = 0;
inline constexpr unsigned ShadowMapUnit = 1;

/// The shaders' inputs that are not vertices.
struct Uniforms {
    Mat4 toClip{1.0f};
    Mat4 toShadowMap{1.0f};
    Vec3 gaze{0.0f}; ///< The camera's forward axis.
    float time = 0.0f;
    float outlineWidth = 0.0f;

    bool operator==(const Uniforms&) const = default;
};

/// The shader programs, each compiled when it is first used.
class Programs {
public:
    /// Throws `std::runtime_error` when the driver refuses the shader.
    void Use(Shader shader, const Uniforms& uniforms);

private:
    struct Program {
        explicit Program(Shader shader);

        Object<Kind::Program> object;
        int toClip, toShadowMap, gaze, time, outlineWidth;
        std::optional<Uniforms> uniforms;
    };

    std::array<std::optional<Program>, static_cast<std::size_t>(Shader::Count)> programs;
};

} // namespace Engine::Gl
