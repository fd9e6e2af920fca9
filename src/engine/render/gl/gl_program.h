#pragma once

#include <string>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/render/shader.h"

namespace ovelin::engine {

/// The device's side of a `Shader`. Its context must be current whenever it is used or freed.
class GlProgram {
public:
    enum Attribute : GLuint { Position, Uv, Tint };

    struct Uniform {
        std::string Name;
        GLint Location;
        GLenum Type;
    };

    /// The program for materials without a shader.
    GlProgram();
    /// A shader that does not compile is logged, and the plain one stands in for it.
    explicit GlProgram(const Shader& shader);
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    void Use() const { glUseProgram(_name); }
    const std::vector<Uniform>& Uniforms() const { return _uniforms; }

private:
    /// Gives the compiler's complaints, or nothing when it has worked.
    std::string Build(const std::string& fragmentSource);
    void ListUniforms();

    GLuint _name = 0;
    std::vector<Uniform> _uniforms;
};

} // namespace ovelin::engine
