#pragma once

#include <memory>

#include "board/camera/world_rendering_camera.h"

namespace ovelin::board {

/// Makes its camera draw soft blobs over a copy of the world's picture whose alpha is 0, so that
/// the alpha of the result is the blobs' density. The camera must not clear.
class MetaballCamera final : public Component, public ICameraListener {
public:
    void CheckParts() const override;
    Handle<board::WorldRenderingCamera> WorldRenderingCamera;

    /// Null until the world's picture exists. It does not follow the screen's size.
    const std::shared_ptr<engine::RenderTexture>& RenderTexture() const { return _texture; }
    bool Initialized() const { return _texture != nullptr; }

    /// Replaces the texture by an empty one of the screen's present size.
    void Invalidate();

    void OnPreRender() override;
    void Fields(FieldList& fields) override;
    void Validate() const override;

protected:
    void OnStart() override;

private:
    Routine AwaitWorldPicture();

    std::shared_ptr<engine::RenderTexture> _texture;
    std::shared_ptr<Material> _alphaSetter;
};

/// Lays the metaball camera's picture over that of its own camera. While there is none, or that
/// component is disabled, the picture stays as it is.
class MetaballCameraEffect final : public Component, public IImageFilter {
public:
    Handle<board::MetaballCamera> MetaballCamera;
    /// It gets the metaballs' picture as "_MetaballsTexture".
    std::shared_ptr<engine::Material> Material;

    void OnRenderImage(RenderTexture& source, RenderTexture* destination) override;
    void Fields(FieldList& fields) override;
    void Validate() const override;

protected:
    void OnStart() override { StartCoroutine(AwaitMetaballs()); }

private:
    Routine AwaitMetaballs();

    bool _hasMetaballs = false;
};

/// Sets the alpha of its camera's picture to 0.
class CameraAlpha final : public Component, public IImageFilter {
public:
    void OnRenderImage(RenderTexture& source, RenderTexture* destination) override;

protected:
    void OnStart() override;

private:
    std::shared_ptr<Material> _material;
};

} // namespace ovelin::board
