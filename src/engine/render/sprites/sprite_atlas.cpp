#include "engine/render/sprites/sprite_atlas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/render/texture.h"

namespace ovelin::engine {
namespace {

/// On a screen this high, an SVG shown at its own size has one pixel for each of its own.
constexpr float ReferenceHeight = 768;
/// Densities come in steps, so that dragging a window's edge seldom changes them.
constexpr float DensityStep = 0.25f;
constexpr float MinDensity = 0.5f;
constexpr float MaxDensity = 4;
/// Above this, pixels are too small for enlarged sizes to be worth their memory.
constexpr float HighDensity = 1.5f;

constexpr float MaxSmallSide = 256;
constexpr float DefaultSmallResolution = 2;
/// Sizes are halved until they are below this.
constexpr float SmallestScale = 0.3f;
/// A size may be stretched by this much before the next larger one is taken.
constexpr float MaxStretch = 1.15f;
/// A reduced size has little detail to spare: thin lines on it would blur as they move.
constexpr float MaxReducedStretch = 0.9f;

bool IsSmall(const Sprite& sprite) {
    return std::max(sprite.Size().x, sprite.Size().y) <= MaxSmallSide;
}

} // namespace

void SpriteAtlas::FitScreen(IVec2 screenSize) {
    const float steps = std::ceil(static_cast<float>(screenSize.y) / ReferenceHeight / DensityStep);
    const float density = std::clamp(steps * DensityStep, MinDensity, MaxDensity);
    if (density == _density) return;

    _density = density;
    ++_generation;
    _common = _enlarged = {};
    RasteriseKept();
}

void SpriteAtlas::RasteriseKept() {
    // Tallest first packs best.
    std::stable_sort(_kept.begin(), _kept.end(),
                     [](const auto& a, const auto& b) { return a->Size().y > b->Size().y; });
    for (const auto& sprite : _kept) Prepare(*sprite);
}

void SpriteAtlas::Keep(const std::shared_ptr<const Sprite>& sprite) {
    if (std::find(_kept.begin(), _kept.end(), sprite) == _kept.end()) _kept.push_back(sprite);
}

const SpriteAtlas::Level& SpriteAtlas::Find(const Sprite& sprite, float magnification) {
    if (sprite._generation != _generation) {
        // Room on a page is never given back, so loading the file again would fill page after page.
        if (!sprite.Name().empty() && IsSmall(sprite)) Keep(sprite.shared_from_this());
        Prepare(sprite);
    }
    const Level* found = &sprite._levels.front();
    for (const Level& level : sprite._levels) {
        const bool isReduced = level.Scale * std::sqrt(2.0f) < _density;
        const float stretch = isReduced ? MaxReducedStretch : MaxStretch;
        if (level.Scale * stretch >= magnification) found = &level;
    }
    return *found;
}

void SpriteAtlas::Prepare(const Sprite& sprite) {
    if (std::exchange(sprite._generation, _generation) == _generation) return;
    sprite._levels.clear();

    if (const auto* pixels = std::get_if<Bitmap>(&sprite._source)) {
        AddLevel(sprite, *pixels, 1, _common);
        return;
    }
    try {
        Rasterise(sprite, std::get<PictureFile>(sprite._source));
    } catch (const DataError& error) {
        LogError("{}", error.what());
        AddLevel(sprite, Bitmap({1, 1}), 0, _common);
    }
}

void SpriteAtlas::Rasterise(const Sprite& sprite, const PictureFile& file) {
    const bool isEnlarged = IsSmall(sprite) && _density <= HighDensity;
    const float resolution = sprite.Resolution.value_or(isEnlarged ? DefaultSmallResolution : 1);
    float scale = file.NearestScale(_density * resolution);
    Bitmap pixels = file.Decode(scale);
    ++_rasterisedCount;

    for (; scale >= SmallestScale; scale /= 2) {
        AddLevel(sprite, pixels, scale, scale > _density * std::sqrt(2.0f) ? _enlarged : _common);
        pixels = pixels.Halved();
    }
    AddLevel(sprite, pixels, scale, _common);
}

void SpriteAtlas::AddLevel(const Sprite& sprite, const Bitmap& pixels, float scale,
                           OpenPage& shared) const {
    // The padding keeps neighbours from showing through when the edge is filtered.
    Bitmap padded = pixels.Padded();
    const IVec2 size = padded.Size();
    const int side = _density <= HighDensity ? 2048 : 4096;

    std::shared_ptr<Texture> page;
    std::optional<IVec2> corner;
    if (IsSmall(sprite) && std::max(size.x, size.y) <= side / 2) {
        corner = shared.Packer.Add(size);
        if (!corner) {
            shared = {std::make_shared<Texture>(IVec2(side)), ShelfPacker(side)};
            corner = shared.Packer.Add(size);
        }
        page = shared.Page;
    } else {
        corner = IVec2(0);
        page = std::make_shared<Texture>(size);
    }
    page->Write(*corner, std::move(padded));

    // The bitmap's rows run downwards, so the picture's lower edge has the greater v.
    const Vec2 upperLeft = Vec2(*corner + 1) / Vec2(page->Size());
    const Vec2 extent = sprite.Size() * scale / Vec2(page->Size());
    sprite._levels.push_back({page, upperLeft + Vec2(0, extent.y), {extent.x, -extent.y}, scale});
}

} // namespace ovelin::engine
