/*
 * Builds shader programs from their sources and keeps one for each pair of shader and features.
 * Use looks the pair up, has Build compile and link it the first time, and makes it current.
 * BeginPass fills the one uniform buffer that the programs read through binding 0, so it comes
 * before the draws of a pass. A driver's refusal ends in an exception that carries its log.
 */
#include "platform/gles/programs.h"

#include <span>
#include <stdexcept>
#include <string>

#include "platform/gles/shader_sources.h"

namespace Kestrune::Gles {
namespace {

/// In the order of the bits of `Feature`.
constexpr const char* kMacros[] = {"SKINNED", "CUTOUT",        "BLEND",          "UNLIT",        "GROUND", "WATER",
                                   "SHEEN",   "STILL_SHADOWS", "MOVING_SHADOWS", "SOFT_SHADOWS", "FOLIAGE"};

// Shadows go into both surface stages, since the features decide whether they are looked up for
// each vertex or each pixel.
std::pair<std::string, std::string> Sources(Shader shader) {
    const std::string placing = Source::kPlacing;
    const std::string shadows = Source::kShadows;
    switch (shader) {
        case Shader::surface: return {placing + shadows + Source::kSurfaceVertex, shadows + Source::kSurfaceFragment};
        case Shader::caster: return {placing + Source::kCasterVertex, Source::kCasterFragment};
        case Shader::sky: return {placing + Source::kSkyVertex, Source::kSkyFragment};
        case Shader::smoothing: return {Source::kSmoothingVertex, Source::kSmoothingFragment};
        case Shader::overlay: break;
    }
    return {Source::kOverlayVertex, Source::kOverlayFragment};
}

template <auto GetStatus, auto GetLog>
void Check(GLuint name, GLenum status) {
    GLint succeeded = GL_FALSE;
    GetStatus(name, status, &succeeded);
    if (succeeded) return;
    char log[512] = "";
    GetLog(name, sizeof log, nullptr, log);
    throw std::runtime_error(std::string("the graphics driver refused a shader; try updating it: ") + log);
}

/// The shader lives for as long as it stays attached.
GLuint Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
    Check<glGetShaderiv, glGetShaderInfoLog>(shader, GL_COMPILE_STATUS);
    return shader;
}

Programs::Program Build(Shader shader, unsigned features) {
    // The version must be the first line of a GLSL ES 3.00 source, with the macros ahead of all
    // code that tests them. Features of 65, which is 1 + 64, define SKINNED and SHEEN.
    std::string head = "#version 300 es\n";
    for (std::size_t bit = 0; bit < std::size(kMacros); ++bit) {
        if (features >> bit & 1) head += std::string("#define ") + kMacros[bit] + "\n";
    }
    head += Source::kCommon;

    const auto [vertex, fragment] = Sources(shader);
    const GLuint name = glCreateProgram();
    const GLuint stages[] = {Attach(name, GL_VERTEX_SHADER, head + vertex),
                             Attach(name, GL_FRAGMENT_SHADER, head + fragment)};
    glLinkProgram(name);
    // The shaders were already marked for deletion, so detaching them frees them, whether or not
    // the link succeeded.
    for (const GLuint stage : stages) glDetachShader(name, stage);
    Check<glGetProgramiv, glGetProgramInfoLog>(name, GL_LINK_STATUS);

    // Samplers are set on the current program. A name that this variant lacks has location -1,
    // which glUniform ignores.
    glUseProgram(name);
    glUniformBlockBinding(name, glGetUniformBlockIndex(name, "Pass"), 0);
    glUniform1i(glGetUniformLocation(name, "uMain"), mainUnit);
    glUniform1i(glGetUniformLocation(name, "uDetail"), detailUnit);
    glUniform1i(glGetUniformLocation(name, "uStillShadows"), stillShadowUnit);
    glUniform1i(glGetUniformLocation(name, "uMovingShadows"), movingShadowUnit);
    return {name, glGetUniformLocation(name, "uMaterial"), glGetUniformLocation(name, "uJoints")};
}

}  // namespace

Programs::~Programs() {
    for (const auto& [key, program] : _programs) glDeleteProgram(program.name);
}

void Programs::BeginPass(const PassUniforms& uniforms) {
    Fill(GL_UNIFORM_BUFFER, _pass, std::span(&uniforms, 1), GL_STREAM_DRAW);
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, _pass);
}

const Programs::Program& Programs::Use(Shader shader, unsigned features) {
    Program& program = _programs[{shader, features}];
    if (!program.name) program = Build(shader, features);
    // Nodes of a std::map stay where they are as others are added, so the address identifies the
    // program. Calling glUseProgram elsewhere would make `_used` wrong.
    if (std::exchange(_used, &program) != &program) glUseProgram(program.name);
    return program;
}

}  // namespace Kestrune::Gles
