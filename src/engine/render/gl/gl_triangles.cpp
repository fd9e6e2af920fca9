/*
 * Keeps one vertex and one index buffer, and refills both for each draw list. The constructor
 * describes the vertex layout once, `Upload` replaces the contents, and `Draw` then picks a
 * batch's range out of the indices.
 */
#include "engine/render/gl/gl_triangles.h"

#include <cstddef>

#include "engine/render/gl/gl_program.h"

namespace ovelin::engine {
namespace {

using DeviceVertex = DrawList::DeviceVertex;

/// OpenGL takes a place in a buffer in the guise of a pointer.
const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

void Describe(GLuint attribute, GLint length, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    // Types other than float are scaled to the range 0 to 1, so a tint byte of 255 reaches the
    // shader as 1.0.
    glVertexAttribPointer(attribute, length, type, type != GL_FLOAT, sizeof(DeviceVertex),
                          BufferOffset(offset));
}

template <class T>
void Fill(GLenum binding, GLuint buffer, const std::vector<T>& items) {
    glBindBuffer(binding, buffer);
    glBufferData(binding, std::ssize(items) * sizeof(T), items.data(), GL_STREAM_DRAW);
}

} // namespace

GlTriangles::GlTriangles() {
    glGenBuffers(1, &_vertices);
    glGenBuffers(1, &_indices);
    // Each attribute remembers the buffer bound while it is described, so this must come first.
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    Describe(GlProgram::Position, 2, GL_FLOAT, offsetof(DeviceVertex, Position));
    Describe(GlProgram::Uv, 2, GL_FLOAT, offsetof(DeviceVertex, Uv));
    Describe(GlProgram::Tint, 4, GL_UNSIGNED_BYTE, offsetof(DeviceVertex, Tint));
}

GlTriangles::~GlTriangles() {
    glDeleteBuffers(1, &_vertices);
    glDeleteBuffers(1, &_indices);
}

void GlTriangles::Upload(const DrawList& list) const {
    Fill(GL_ARRAY_BUFFER, _vertices, list.Vertices());
    Fill(GL_ELEMENT_ARRAY_BUFFER, _indices, list.Indices());
}

void GlTriangles::Draw(const DrawList::Batch& batch) const {
    // The offset is in bytes: a batch whose first index is 6 starts at byte 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.IndexCount), GL_UNSIGNED_INT,
                   BufferOffset(batch.FirstIndex * sizeof(GLuint)));
}

} // namespace ovelin::engine
