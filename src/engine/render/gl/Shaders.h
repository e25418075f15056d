#pragma once

#include <string_view>

namespace Engine::Gl {

enum class Shader { Shadow, Lit, LitTextured, Unlit, UnlitTextured, Outline, Water, Batch, Smooth, Count };

/// GLSL without its preamble. Both stages are compiled after `options`.
struct ShaderSource {
    std::string_view options;
    std::string_view vertex;
    std::string_view fragment;
};

ShaderSource SourceOf(Shader shader);

} // namespace Engine::Gl
