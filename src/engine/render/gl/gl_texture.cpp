/*
 * Makes a device texture with the size and wrapping of a `Texture`, and for a `RenderTexture` a
 * framebuffer to draw into it. Pixels are not copied on construction: they arrive as patches
 * whenever `Bind` is called.
 */
#include "engine/render/gl/gl_texture.h"

#include "engine/core/log.h"

namespace ovelin::engine {
namespace {

/// A framebuffer over the texture, cleared to transparent. The bound one stays bound.
GLuint MakeFramebuffer(GLuint texture, IVec2 size) {
    GLint previous = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
    // The scissor test would confine the clear to its rectangle, so it is switched off for that
    // and put back afterwards.
    const bool wasClipping = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;

    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    // A failure is logged, and the framebuffer is returned all the same.
    if (glCheckFramebufferStatus(GL_DRAW_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        LogError("The graphics device cannot draw into a texture of {}x{}", size.x, size.y);
    }
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);

    if (wasClipping) glEnable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, previous);
    return framebuffer;
}

} // namespace

GlTexture::GlTexture(const Texture& texture) {
    const IVec2 size = texture.Size();
    const GLint wrap = texture.Wrapping() == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glGenTextures(1, &_name);
    glBindTexture(GL_TEXTURE_2D, _name);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    // The default filter for shrinking chooses among mipmaps and does not blend texels within one,
    // and this texture has a single level.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    if (dynamic_cast<const RenderTexture*>(&texture)) _framebuffer = MakeFramebuffer(_name, size);
}

GlTexture::~GlTexture() {
    // The name is 0 for a plain texture, which OpenGL ignores.
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteTextures(1, &_name);
}

void GlTexture::Bind(Texture& texture) const {
    // Must come before the copying, which writes to whatever texture is bound.
    glBindTexture(GL_TEXTURE_2D, _name);
    for (const auto& [corner, pixels] : texture.TakePatches()) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, pixels.Size().x, pixels.Size().y,
                        GL_RGBA, GL_UNSIGNED_BYTE, pixels.Data());
    }
}

} // namespace ovelin::engine
