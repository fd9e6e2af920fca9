/*
 * Compiles a fragment shader together with one fixed vertex shader, and lists the uniforms of the
 * result. `Build` makes and links the program, with `Attach` compiling each stage, and the
 * constructor builds again from the plain source if that fails. The uniforms are listed last, so
 * they belong to whichever program was kept.
 */
#include "engine/render/gl/gl_program.h"

#include "engine/core/log.h"

namespace ovelin::engine {
namespace {

// The locations match the values of `GlProgram::Attribute`. Pixels become the device's range of -1
// to 1: on a target 800 wide, x = 600 gives 0.5.
constexpr const char* VertexSource = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexTint;
uniform vec2 _TargetSize;
out vec2 uv;
out vec4 tint;
void main() {
    uv = vertexUv;
    tint = vertexTint;
    gl_Position = vec4(position / _TargetSize * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr const char* FragmentPrelude = R"(#version 300 es
precision highp float;
in vec2 uv;
in vec4 tint;
uniform highp sampler2D _MainTex;
uniform float _Time;
uniform vec2 _TargetSize;
out vec4 fragColor;
#line 1
)";

constexpr const char* PlainSource = "void main() { fragColor = texture(_MainTex, uv) * tint; }";

constexpr GLsizei MaxTextLength = 1024;

/// Gives what the compiler had to say.
std::string Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    char log[MaxTextLength] = "";
    glGetShaderInfoLog(shader, MaxTextLength, nullptr, log);
    glAttachShader(program, shader);
    // An attached shader is only marked here, and goes when its program is deleted.
    glDeleteShader(shader);
    return log;
}

} // namespace

GlProgram::GlProgram() : GlProgram(Shader(PlainSource)) {}

GlProgram::GlProgram(const Shader& shader) {
    if (const std::string complaints = Build(shader.Source()); !complaints.empty()) {
        LogError("The shader \"{}\" does not compile: {}", shader.Name(), complaints);
        Build(PlainSource);
    }
    ListUniforms();
}

GlProgram::~GlProgram() {
    glDeleteProgram(_name);
}

std::string GlProgram::Build(const std::string& fragmentSource) {
    // Frees the failed program on a second call. On the first the name is 0, which OpenGL ignores.
    glDeleteProgram(_name);
    _name = glCreateProgram();
    std::string complaints = Attach(_name, GL_VERTEX_SHADER, VertexSource);
    complaints += Attach(_name, GL_FRAGMENT_SHADER, FragmentPrelude + fragmentSource);
    glLinkProgram(_name);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(_name, GL_LINK_STATUS, &isLinked);
    // Linking fails if either stage did not compile, so this one test covers both. Mere warnings
    // in the logs are dropped here.
    if (isLinked == GL_TRUE) return {};
    char log[MaxTextLength] = "";
    glGetProgramInfoLog(_name, MaxTextLength, nullptr, log);
    complaints += log;
    // An empty result means success, so a failure without a log needs some text.
    return complaints.empty() ? "no reason given" : complaints;
}

void GlProgram::ListUniforms() {
    GLint count = 0;
    glGetProgramiv(_name, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        char name[MaxTextLength] = "";
        GLint elements = 0;
        GLenum type = 0;
        glGetActiveUniform(_name, i, MaxTextLength, nullptr, &elements, &type, name);
        _uniforms.push_back({name, glGetUniformLocation(_name, name), type});
    }
}

} // namespace ovelin::engine
