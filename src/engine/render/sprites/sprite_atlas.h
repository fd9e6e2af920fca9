#pragma once

#include <memory>
#include <vector>

#include "engine/render/sprites/shelf_packer.h"
#include "engine/render/sprites/sprite.h"

namespace ovelin::engine {

/// Turns sprites into pixels for the screen's real size, and packs the small ones into shared
/// pages. Each file is kept at several sizes, so that it is sharp at any zoom with plain bilinear
/// filtering, and no change of scale ever rasterises it again.
class SpriteAtlas {
public:
    using Level = Sprite::Level;

    /// Rasterises everything anew if the screen has grown or shrunk by enough to show.
    void FitScreen(IVec2 screenSize);

    /// The size that suits `magnification` screen pixels to one of the sprite's own.
    const Level& Find(const Sprite& sprite, float magnification);
    /// A spot of plain white.
    const Level& White() { return Find(_white, 1); }

    /// Holds a sprite for good, and rasterises it again as soon as the screen has changed.
    void Keep(const std::shared_ptr<const Sprite>& sprite);
    /// Rasterises those that it holds and that are not ready yet.
    void RasteriseKept();

    int RasterisedCount() const { return _rasterisedCount; }

private:
    /// The page that is being filled. Earlier ones last as long as a sprite on them does.
    struct OpenPage {
        std::shared_ptr<Texture> Page;
        ShelfPacker Packer;
    };

    void Prepare(const Sprite& sprite);
    void Rasterise(const Sprite& sprite, const PictureFile& file);
    void AddLevel(const Sprite& sprite, const Bitmap& pixels, float scale, OpenPage& shared) const;

    /// Screen pixels to one pixel of an SVG that is shown at its own size.
    float _density = 1;
    int _generation = 1;
    int _rasterisedCount = 0;
    /// Enlarged sizes are seldom drawn. Apart, they leave room for all the rest on one page.
    OpenPage _common;
    OpenPage _enlarged;
    Sprite _white{Bitmap({1, 1}, {255, 255, 255, 255})};
    std::vector<std::shared_ptr<const Sprite>> _kept;
};

} // namespace ovelin::engine
