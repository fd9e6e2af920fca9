#pragma once

#include <GLES3/gl3.h>

#include "engine/render/texture.h"

namespace ovelin::engine {

/// The device's side of a `Texture`. Its context must be current whenever it is used or freed.
class GlTexture {
public:
    explicit GlTexture(const Texture& texture);
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;
    ~GlTexture();

    /// Binds it to the active unit, and copies in what was written to `texture` meanwhile.
    void Bind(Texture& texture) const;

    /// 0 unless it stands for a render texture.
    GLuint Framebuffer() const { return _framebuffer; }

private:
    GLuint _name = 0;
    GLuint _framebuffer = 0;
};

} // namespace ovelin::engine
