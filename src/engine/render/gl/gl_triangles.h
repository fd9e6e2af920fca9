#pragma once

#include <GLES3/gl3.h>

#include "engine/render/draw_list.h"

namespace ovelin::engine {

/// The buffers through which draw lists reach the device. They stay bound in their context.
class GlTriangles {
public:
    GlTriangles();
    GlTriangles(const GlTriangles&) = delete;
    GlTriangles& operator=(const GlTriangles&) = delete;
    ~GlTriangles();

    void Upload(const DrawList& list) const;
    /// Draws a batch of the list that was uploaded last.
    void Draw(const DrawList::Batch& batch) const;

private:
    GLuint _vertices = 0;
    GLuint _indices = 0;
};

} // namespace ovelin::engine
