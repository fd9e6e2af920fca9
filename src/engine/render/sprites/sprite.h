#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/render/sprites/picture_file.h"

namespace ovelin::engine {

class Texture;

/// A picture with a size and a pivot: an SVG or PNG file, with an optional `.sprite` file of the
/// same name for the fields below. Where its pixels lie is the business of `SpriteAtlas` alone.
class Sprite final : public Asset, public std::enable_shared_from_this<Sprite> {
public:
    static std::shared_ptr<Sprite> Load(Assets& assets, const std::string& name);

    explicit Sprite(PictureFile file);
    /// A picture made in code, such as a glyph. It shares the atlas with the others.
    explicit Sprite(Bitmap pixels);

    /// From (0, 0) at the lower left to (1, 1) at the upper right.
    Vec2 Pivot{0.5f};
    /// The rims that slicing does not stretch, in the picture's pixels: left, bottom, right, top.
    Vec4 Border{0};
    float PixelsPerUnit = 100;
    /// How many times its size an SVG is shown at most; see docs/rendering.md.
    std::optional<float> Resolution;

    void Fields(FieldList& fields);

    /// In the picture's own pixels.
    Vec2 Size() const { return _size; }
    /// In world units, around the pivot.
    Rect Bounds() const;

private:
    friend class SpriteAtlas;

    /// The picture at one size, somewhere in a texture.
    struct Level {
        std::shared_ptr<Texture> Page;
        /// The texture coordinates of the picture's lower left corner, and its extent from there.
        Vec2 UvOrigin;
        Vec2 UvExtent;
        /// Texture pixels to one of the picture's own.
        float Scale;
    };

    Vec2 _size;
    std::variant<PictureFile, Bitmap> _source;
    /// From the largest to the smallest, as made for the atlas of `_generation`.
    mutable std::vector<Level> _levels;
    mutable int _generation = 0;
};

} // namespace ovelin::engine
