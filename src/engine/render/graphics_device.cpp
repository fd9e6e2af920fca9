/*
 * Turns the batches of a `DrawList` into OpenGL calls and keeps the GL counterparts of textures
 * and shaders in caches. `Draw` binds the target, uploads the triangles of the whole list once,
 * then lets `Resources::Use` set program, uniforms, blending and clip before each batch. GL state
 * belongs to a context, and another world may have made its own current, so the window's context
 * is made current before GL is touched. At the end of a frame the caches drop what nobody uses any
 * longer.
 */
#include "engine/render/graphics_device.h"

#include <algorithm>

#include "engine/platform/window.h"
#include "engine/render/gl/gl_cache.h"
#include "engine/render/gl/gl_program.h"
#include "engine/render/gl/gl_texture.h"
#include "engine/render/gl/gl_triangles.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/scene/world.h"

namespace ovelin::engine {
namespace {

void SetCapability(GLenum capability, bool isOn) {
    if (isOn) glEnable(capability);
    else glDisable(capability);
}

// The scissor test stays as it was last set, so a batch without a clip has to switch it off.
// `glScissor` wants a corner and a size: a clip from (2, 3) to (10, 7) becomes 2, 3, 8, 4.
void SetClip(const std::optional<Rect>& clip) {
    SetCapability(GL_SCISSOR_TEST, clip.has_value());
    if (!clip) return;
    const IVec2 corner = clip->Min;
    const IVec2 size = clip->Size();
    glScissor(corner.x, corner.y, size.x, size.y);
}

} // namespace

struct GraphicsDevice::Resources {
    // `White` is declared further down, but member initialisers run before this body, so it exists
    // by now.
    Resources() { White->Write({0, 0}, Bitmap({1, 1}, {255, 255, 255, 255})); }

    void Use(const DrawList::BatchState& state, Vec2 targetSize, float time);

    GlTriangles Triangles;
    GlProgram PlainProgram;
    GlCache<Shader, GlProgram> Programs;
    GlCache<Texture, GlTexture> Textures;
    /// Stand in for a missing texture and a missing material.
    std::shared_ptr<Texture> White = std::make_shared<Texture>(IVec2(1));
    Material Plain;
};

void GraphicsDevice::Resources::Use(const DrawList::BatchState& state, Vec2 targetSize,
                                    float time) {
    // `Shading` must be null for a material without a `CustomShader`, because the shader is
    // dereferenced here unchecked.
    const Material& material = state.Shading ? *state.Shading : Plain;
    const GlProgram& program = state.Shading ? Programs.For(*material.CustomShader) : PlainProgram;
    program.Use();

    // Every uniform is set, so that none keeps what another material gave it.
    GLint unit = 0;
    for (const auto& [name, location, type] : program.Uniforms()) {
        if (name == "_TargetSize") {
            glUniform2f(location, targetSize.x, targetSize.y);
        } else if (type == GL_FLOAT) {
            glUniform1f(location, name == "_Time" ? time : material.GetFloat(name));
        } else if (type == GL_FLOAT_VEC4) {
            const Color value = material.GetColor(name);
            glUniform4f(location, value.R, value.G, value.B, value.A);
        } else if (type == GL_SAMPLER_2D) {
            const bool isMain = name == Material::MainTextureName;
            // The main texture comes from the batch, not from the material's own property. For the
            // others the raw pointer outlives the temporary `shared_ptr`, since the material's
            // property still holds the texture.
            Texture* given = isMain ? state.MainTexture : material.GetTexture(name).get();
            Texture& texture = given ? *given : *White;
            glActiveTexture(GL_TEXTURE0 + unit);
            Textures.For(texture).Bind(texture);
            // Each sampler takes the next unit, so two of them read from units 0 and 1.
            glUniform1i(location, unit++);
        }
    }
    SetCapability(GL_BLEND, !state.IsOpaque);
    SetClip(state.Clip);
}

GraphicsDevice::GraphicsDevice(World& world)
    : _world(world), _window(world.Get<Window>()), _graphics(Graphics::Of(world)) {
    _window.MakeCurrent();
    _resources = std::make_unique<Resources>();
    // Colours are expected with alpha already multiplied in: half-transparent red is (0.5, 0, 0,
    // 0.5) and turns white into (1, 0.5, 0.5). A colour whose alpha is 0 is simply added, so this
    // one function serves both blended and additive drawing.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
    // Comes last, so that `Graphics` gets no device if anything above throws.
    _graphics._device = this;
}

GraphicsDevice::~GraphicsDevice() {
    _graphics._device = nullptr;
    // The resources are freed next, and another world's context may be current.
    _window.MakeCurrent();
}

bool GraphicsDevice::IsScreenVisible() const {
    return !_window.IsMinimized();
}

IVec2 GraphicsDevice::Bind(RenderTexture* target) {
    _window.MakeCurrent();
    glBindFramebuffer(GL_FRAMEBUFFER, target ? _resources->Textures.For(*target).Framebuffer() : 0);
    const IVec2 size = _graphics.SizeOf(target);
    glViewport(0, 0, size.x, size.y);
    // A clip left by the last batch would also confine clears and blits.
    SetClip(std::nullopt);
    return size;
}

void GraphicsDevice::Clear(RenderTexture* target, Color color) {
    Bind(target);
    // `glClear` does not blend, so the colour is multiplied by its alpha here to match what
    // drawing leaves behind.
    glClearColor(color.R * color.A, color.G * color.A, color.B * color.A, color.A);
    glClear(GL_COLOR_BUFFER_BIT);
}

int GraphicsDevice::Draw(RenderTexture* target, const DrawList& list) {
    if (list.Batches().empty()) return 0;
    const IVec2 size = Bind(target);
    _resources->Triangles.Upload(list);

    int drawCalls = 0;
    for (const DrawList::Batch& batch : list.Batches()) {
        // GL leaves the result undefined when a texture is sampled while it is drawn to. The test
        // for `target` matters: on the screen it is null, and so is the main texture of a batch
        // without one, which must still be drawn.
        if (target && batch.State.MainTexture == target) continue;
        _resources->Use(batch.State, size, static_cast<float>(_world.GetClock().Time));
        _resources->Triangles.Draw(batch);
        ++drawCalls;
    }
    return drawCalls;
}

void GraphicsDevice::CopyScreen(RenderTexture& destination) {
    const IVec2 to = Bind(&destination);
    const IVec2 from = _world.GetScreen().Size;
    // `Bind` made the destination the framebuffer for both reading and drawing; only reading moves
    // back to the screen. If the sizes differ, the copy is scaled.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, from.x, from.y, 0, 0, to.x, to.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Bitmap GraphicsDevice::ReadPixels(RenderTexture* target) {
    const IVec2 size = Bind(target);
    Bitmap bitmap(size);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Data());
    // GL gives the bottom row first.
    bitmap.FlipVertically();
    return bitmap;
}

void GraphicsDevice::Finish() {
    _window.MakeCurrent();
    glFinish();
}

int GraphicsDevice::PictureCount() const {
    const auto& textures = _resources->Textures.All();
    // A texture with a framebuffer is a render texture, and those are not counted here.
    return static_cast<int>(std::count_if(textures.begin(), textures.end(), [](const auto& entry) {
        return entry.second.Framebuffer() == 0;
    }));
}

void GraphicsDevice::OnPhase(FramePhase phase) {
    if (phase != FramePhase::End) return;
    _window.MakeCurrent();
    _resources->Textures.FreeOrphans();
    _resources->Programs.FreeOrphans();
}

} // namespace ovelin::engine
