#pragma once

#include <memory>

#include "engine/core/color.h"
#include "engine/render/sprites/bitmap.h"
#include "engine/scene/system.h"

namespace ovelin::engine {

class DrawList;
class Graphics;
class RenderTexture;
class Window;
class World;

/// Carries out a world's drawing with OpenGL ES 3, in the context of its `Window`. It alone holds
/// objects of that context, so textures and shaders may outlive it or be dropped at any time.
/// A null target is the screen.
class GraphicsDevice final : public ISystem {
public:
    /// From now on the world's `Graphics` really draws. Throws when the world has no window.
    explicit GraphicsDevice(World& world);
    GraphicsDevice(const GraphicsDevice&) = delete;
    GraphicsDevice& operator=(const GraphicsDevice&) = delete;
    ~GraphicsDevice() override;

    bool IsScreenVisible() const;

    void Clear(RenderTexture* target, Color color);
    /// Gives the number of draw calls. What shows the target itself is left out.
    int Draw(RenderTexture* target, const DrawList& list);
    void CopyScreen(RenderTexture& destination);

    /// The screen can be read only until the window presents it.
    Bitmap ReadPixels(RenderTexture* target = nullptr);
    /// Waits until all that was asked for has been drawn.
    void Finish();

    /// The textures that it holds, other than render textures.
    int PictureCount() const;

    void OnPhase(FramePhase phase) override;

private:
    struct Resources;

    /// Makes it the target of what follows, and gives its size.
    IVec2 Bind(RenderTexture* target);

    World& _world;
    Window& _window;
    Graphics& _graphics;
    std::unique_ptr<Resources> _resources;
};

} // namespace ovelin::engine
