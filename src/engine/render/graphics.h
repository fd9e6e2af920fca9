#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/render_texture_pool.h"
#include "engine/render/renderer.h"
#include "engine/render/sprites/sprite_atlas.h"
#include "engine/scene/system.h"

namespace ovelin::engine {

class GraphicsDevice;
class World;

/// A world's cameras, renderers and render textures. It works the same with or without a
/// `GraphicsDevice`, and in drawn and undrawn frames; only the pixels differ.
class Graphics final : public ISystem {
public:
    /// The world's own, which is added on first use.
    static Graphics& Of(World& world);

    explicit Graphics(World& world);

    /// While this is false, or the window is minimised, nothing is drawn to the screen. Render
    /// textures are drawn regardless, since a later frame may show them.
    bool DrawsScreen = true;

    /// It is transparent at first, and freed with the last pointer to it.
    std::shared_ptr<RenderTexture> CreateRenderTexture(IVec2 size) { return _pool.Create(size); }
    /// One from the pool, with whatever it last held. It goes back when it is no longer held.
    std::shared_ptr<RenderTexture> GetTemporary(IVec2 size) { return _pool.Borrow(size); }

    /// Replaces the whole of `destination`, or with null of the screen, by `source`. A material
    /// gets the source as "_MainTex". Without a source nothing happens.
    void Blit(Texture* source, RenderTexture* destination, const Material* material = nullptr);

    /// Loads and rasterises these sprites now and after every resize, and keeps them for good, so
    /// that no frame of play has to. Throws `DataError`.
    void PreloadSprites(const std::vector<std::string>& names);

    /// Since the last frame's cameras began to render.
    int DrawCalls() const { return _drawCalls; }
    /// Since the world began.
    int RasterisedSprites() const { return _atlas.RasterisedCount(); }
    /// Render textures, and all other textures that the device holds.
    int LiveTextures() const;

    void OnPhase(FramePhase phase) override;

private:
    friend class Camera;
    friend class GraphicsDevice;
    friend class Renderer;

    void DrawFrame();
    void Render(Camera& camera, const RendererFilter& only = nullptr);
    void DrawRenderers(const Camera* camera, RenderTexture* target,
                       const RendererFilter& only = nullptr);
    void Copy(RenderTexture* source, RenderTexture& destination);
    void Submit(RenderTexture* target, std::optional<Color> background);
    bool IsDrawn(const RenderTexture* target) const;
    IVec2 SizeOf(const RenderTexture* target) const;

    World& _world;
    GraphicsDevice* _device = nullptr;
    std::vector<Camera*> _cameras;
    std::vector<Renderer*> _renderers;
    std::int64_t _lastSerial = 0;

    RenderTexturePool _pool;
    SpriteAtlas _atlas;
    DrawList _list{_atlas};
    int _drawCalls = 0;
    bool _isScreenBegun = false;
};

} // namespace ovelin::engine
