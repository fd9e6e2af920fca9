#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/matrix.h"
#include "engine/render/sprites/bitmap.h"

namespace ovelin::engine {

class Camera;
class Material;
class Sprite;
class SpriteAtlas;
class Texture;

struct Vertex {
    Vec2 Position{0};
    /// From (0, 0) at the picture's lower left to (1, 1) at its upper right.
    Vec2 Uv{0};
    Color Tint;
};

/// Takes the triangles of one camera's picture in the order they are to be drawn, and joins
/// neighbours into batches. All small sprites and plain colours share a texture, so only a custom
/// shader, a texture of a material, a large sprite or a clip rectangle begins a new batch.
class DrawList {
public:
    static constexpr Rect WholePicture{{0, 0}, {1, 1}};

    /// A vertex as the device takes it.
    struct DeviceVertex {
        /// In pixels of the target.
        Vec2 Position;
        Vec2 Uv;
        Pixel Tint;
    };

    /// What all the triangles of a batch have in common.
    struct BatchState {
        Texture* MainTexture = nullptr;
        /// Set only for a material with a shader of its own.
        const Material* Shading = nullptr;
        bool IsOpaque = false;
        /// In pixels of the target.
        std::optional<Rect> Clip;

        bool operator==(const BatchState&) const = default;
    };

    struct Batch {
        BatchState State;
        std::uint32_t FirstIndex = 0;
        std::uint32_t IndexCount = 0;
    };

    explicit DrawList(SpriteAtlas& atlas) : _atlas(atlas) {}

    /// Empties the list for a new picture. Without a camera, world units are the target's pixels.
    void Begin(IVec2 targetSize, const Camera* camera);

    /// Null while the screen overlay is drawn.
    const Camera* GetCamera() const { return _camera; }
    IVec2 TargetSize() const { return _targetSize; }

    /// These three hold for all that is added after them.
    void SetTransform(const Mat4& localToWorld);
    /// Null for plain blending. The material must last until the picture is drawn.
    void SetMaterial(const Material* material);
    /// Nothing is drawn outside this rectangle of the world.
    void SetClip(const std::optional<Rect>& clip);

    /// Where a local point lands on the target, and how many pixels a local unit covers there.
    Vec2 ToPixels(Vec2 local) const { return _origin + _xAxis * local.x + _yAxis * local.y; }
    float PixelsPerUnit() const;
    /// The local step that moves one pixel to the right of a line running `along`.
    Vec2 PixelAcross(Vec2 along) const;

    /// Three indices make a triangle, of either winding. Without a sprite the triangles show the
    /// material's main texture, or else plain colour.
    void AddTriangles(const Sprite* sprite, std::span<const Vertex> vertices,
                      std::span<const int> indices);
    /// Stretches the part `uv` of the picture over `place`.
    void AddQuad(const Sprite* sprite, const Rect& place, Color tint,
                 const Rect& uv = WholePicture);
    /// Stretches only the middle. One pixel of the sprite's border is `unitsPerPixel` thick, or
    /// less where the borders would not fit.
    void AddSliced(const Sprite& sprite, const Rect& place, Color tint, float unitsPerPixel);
    /// Replaces the whole target by a texture. It is for a list without a camera or a transform.
    void AddCover(Texture& texture);

    const std::vector<DeviceVertex>& Vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& Indices() const { return _indices; }
    const std::vector<Batch>& Batches() const { return _batches; }

private:
    /// Where uvs from 0 to 1 lie in a texture.
    struct Mapping {
        Texture* Source;
        Vec2 Origin;
        Vec2 Extent;
    };

    bool Shows(std::span<const Vertex> vertices) const;
    float Magnification(const Sprite& sprite, std::span<const Vertex> vertices,
                        std::span<const int> indices) const;
    void Append(const Mapping& mapping, std::span<const Vertex> vertices,
                std::span<const int> indices);

    SpriteAtlas& _atlas;
    const Camera* _camera = nullptr;
    IVec2 _targetSize{0};
    Mat4 _worldToPixels{1};

    Vec2 _origin{0};
    Vec2 _xAxis{1, 0};
    Vec2 _yAxis{0, 1};
    const Material* _material = nullptr;
    Color _materialColor;
    BatchState _state;

    std::vector<DeviceVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Batch> _batches;
};

} // namespace ovelin::engine
