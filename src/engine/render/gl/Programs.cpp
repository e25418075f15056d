/*
 * Compiles and links a shader program on its first use and then keeps its uniforms up to date.
 * Programs::Use makes the program current and sends the uniforms only when they differ from those
 * it last received. Values that stay the same for the whole run are set once, in the constructor.
 */
#include "engine/render/gl/Programs.h"

#include "engine/render/frame/Sun.h"

#include <GLES3/gl3.h>

#include <stdexcept>
#include <string>

namespace Engine::Gl {
namespace {

// Serves shaders and programs alike through the functions passed in. A log longer than the buffer
// is cut off.
void Require(GLuint object, GLenum status, decltype(glGetShaderiv) query, decltype(glGetShaderInfoLog) readLog) {
    GLint succeeded = GL_FALSE;
    query(object, status, &succeeded);
    if (succeeded) return;
    std::array<char, 1024> log{};
    readLog(object, log.size(), nullptr, log.data());
    throw std::runtime_error(std::string("The graphics driver refused a shader: ") + log.data());
}

void AddStage(GLuint program, GLenum type, std::string_view options, std::string_view body) {
    // GLSL wants #version on the first line, so the options follow it.
    const std::string source = std::string("#version 300 es\nprecision highp float;\n").append(options).append(body);
    const char* text = source.c_str();
    const GLuint stage = glCreateShader(type);
    glShaderSource(stage, 1, &text, nullptr);
    glCompileShader(stage);
    glAttachShader(program, stage);
    glDeleteShader(stage); // It lives on with the program.
    // Checked after the stage is attached and marked for deletion, so that a throw leaks nothing:
    // the program's Object takes the stage with it.
    Require(stage, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
}

} // namespace

Programs::Program::Program(Shader shader) {
    const GLuint name = object.Name();
    const ShaderSource source = SourceOf(shader);
    AddStage(name, GL_VERTEX_SHADER, source.options, source.vertex);
    AddStage(name, GL_FRAGMENT_SHADER, source.options, source.fragment);
    glLinkProgram(name);
    Require(name, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);

    const auto find = [name](const char* uniform) { return glGetUniformLocation(name, uniform); };
    // A uniform that the shader lacks gets location -1, which the glUniform calls ignore, so one
    // list serves every shader.
    toClip = find("toClip");
    toShadowMap = find("toShadowMap");
    gaze = find("gaze");
    time = find("time");
    outlineWidth = find("outlineWidth");

    glUseProgram(name);
    glUniform1i(find("picture"), PictureUnit);
    glUniform1i(find("shadowMap"), ShadowMapUnit);
    glUniform2f(find("shadowTexel"), 1.0f / Sun::ShadowMapWidth, 1.0f / Sun::ShadowMapHeight);
    glUniform3fv(find("toSun"), 1, &Sun::Direction.x);
}

void Programs::Use(Shader shader, const Uniforms& uniforms) {
    std::optional<Program>& program = programs[static_cast<std::size_t>(shader)];
    if (!program) program.emplace(shader);
    glUseProgram(program->object.Name());
    // GL keeps uniform values per program, so equal ones need no second upload. The optional
    // starts empty and equals no value, so the first use sends them.
    if (program->uniforms == uniforms) return;
    program->uniforms = uniforms;
    glUniformMatrix4fv(program->toClip, 1, GL_FALSE, &uniforms.toClip[0].x);
    glUniformMatrix4fv(program->toShadowMap, 1, GL_FALSE, &uniforms.toShadowMap[0].x);
    glUniform3fv(program->gaze, 1, &uniforms.gaze.x);
    glUniform1f(program->time, uniforms.time);
    glUniform1f(program->outlineWidth, uniforms.outlineWidth);
}

} // namespace Engine::Gl
