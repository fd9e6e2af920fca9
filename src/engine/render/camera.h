#pragma once

#include <cstdint>
#include <memory>

#include "engine/assets/json_codecs.h"
#include "engine/core/color.h"
#include "engine/core/matrix.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace ovelin::engine {

class Graphics;

/// There is no depth buffer, so `DepthOnly` and `Nothing` both draw over what is there.
enum class ClearMode { SolidColor, DepthOnly, Nothing };

inline EnumNames NamesOf(ClearMode) {
    return {{ClearMode::SolidColor, "SolidColor"},
            {ClearMode::DepthOnly, "DepthOnly"},
            {ClearMode::Nothing, "Nothing"}};
}

/// One bit for each render layer. In a file it is a list of layers, or {"Except": [...]}.
using LayerMask = std::uint32_t;

/// For a component beside a camera. It is called whenever the camera renders, in undrawn frames
/// too, while the component is enabled.
class ICameraListener {
public:
    virtual ~ICameraListener() = default;
    /// The camera's target is read after this.
    virtual void OnPreRender() {}
    virtual void OnPostRender() {}
};

/// For a component beside a camera that changes its picture, after `OnPostRender`.
class IImageFilter {
public:
    virtual ~IImageFilter() = default;
    /// Blits `source` to `destination`, which is null for the screen.
    virtual void OnRenderImage(RenderTexture& source, RenderTexture* destination) = 0;
};

/// An orthographic view along +z from its object's place. Each frame the enabled cameras render
/// by rising `Depth`.
class Camera final : public Component {
public:
    static constexpr LayerMask AllLayers = ~LayerMask{0};

    /// Half the height of the view, in world units.
    float OrthographicSize = 5;
    float Depth = 0;
    ClearMode Clear = ClearMode::SolidColor;
    Color BackgroundColor = Color::Black();
    LayerMask CullingMask = AllLayers;
    /// Null for the screen.
    std::shared_ptr<RenderTexture> TargetTexture;

    /// The first enabled camera whose object is tagged "MainCamera", or null.
    static Camera* Main(World& world);

    /// Renders now, even when it is disabled. A filter narrows down what it sees.
    void Render(const RendererFilter& only = nullptr);

    bool Sees(int layer) const { return (CullingMask >> layer & 1) != 0; }

    /// Of its target.
    IVec2 PixelSize() const;
    float Aspect() const;
    float PixelsPerUnit() const;

    /// Screen points are pixels from the lower left.
    Vec2 WorldToScreenPoint(Vec3 world) const;
    /// The result has the camera's own z.
    Vec3 ScreenToWorldPoint(Vec2 screen) const;
    Mat4 WorldToScreenMatrix() const;

    void Fields(FieldList& fields) override;
    void Validate() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Gives the mask its form in files.
    struct Layers {
        LayerMask& Mask;
    };
    friend struct JsonCodec<Layers>;

    Layers _layers{CullingMask};
};

} // namespace ovelin::engine
