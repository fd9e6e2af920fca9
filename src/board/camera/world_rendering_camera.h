#pragma once

#include <memory>

#include "engine/render/camera.h"

namespace ovelin::board {

/// Makes the camera of its object render into a texture of the screen's size.
class WorldRenderingCamera final : public Component {
public:
    void CheckParts() const override;
    Camera& GetCamera() const;

    /// Null until it has started.
    const std::shared_ptr<engine::RenderTexture>& RenderTexture() const { return _texture; }
    bool Initialized() const { return _texture != nullptr; }

    /// Replaces the texture by an empty one of the present size.
    void Invalidate();

protected:
    void OnStart() override { Invalidate(); }

private:
    std::shared_ptr<engine::RenderTexture> _texture;
};

} // namespace ovelin::board
