/*
 * Reads SVG and PNG files and turns them into bitmaps with premultiplied colours, and writes
 * bitmaps back as PNG. The constructor only takes the size from the file's text or header, so a
 * bad size fails before anything is decoded. `Decode` then works from the content kept in memory
 * and may be called for several scales.
 */
#include "engine/render/sprites/picture_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <memory>
#include <string_view>

#include <SDL_image.h>
#include <fmt/core.h>

#include "engine/assets/assets.h"
#include "engine/core/error.h"

namespace ovelin::engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// An attribute of the root element in pixels; 0 when it is missing or has another unit.
float SvgLength(std::string_view svg, std::string_view name) {
    // Without an `<svg` this is empty, and the length comes out as 0. Cutting at the first `>`
    // keeps the widths of inner elements out.
    const std::string_view tail = svg.substr(std::min(svg.find("<svg"), svg.size()));
    const std::string_view root = tail.substr(0, tail.find('>'));
    // The space in front keeps `width` from matching the end of `stroke-width`.
    for (const char space : {' ', '\n', '\t'}) {
        const std::string opening = fmt::format("{}{}=\"", space, name);
        const std::size_t start = root.find(opening);
        if (start == std::string_view::npos) continue;

        float length = 0;
        const char* end = root.data() + root.size();
        const std::string_view unit(
            std::from_chars(root.data() + start + opening.size(), end, length).ptr, end);
        // "64" and "64px" both give 64, while "100%" and "10mm" give 0, which the constructor
        // rejects.
        return unit.starts_with('"') || unit.starts_with("px\"") ? length : 0;
    }
    return 0;
}

/// Zero when the content is no PNG.
Vec2 PngSize(std::string_view png) {
    // A PNG starts with 8 bytes of signature, then 4 of length and 4 of type; the width and height
    // follow, big-endian.
    constexpr std::size_t widthOffset = 16;
    Uint32 sides[2];
    if (!png.starts_with("\x89PNG") || png.size() < widthOffset + sizeof sides) return Vec2(0);
    std::memcpy(sides, png.data() + widthOffset, sizeof sides);
    return {SDL_SwapBE32(sides[0]), SDL_SwapBE32(sides[1])};
}

/// A surface over the bitmap's own memory.
Surface ViewOf(Bitmap& bitmap) {
    // Rows lie without gaps, so the pitch is four bytes times the width. The surface does not own
    // the pixels, so the bitmap must outlive it.
    const IVec2 size = bitmap.Size();
    return {SDL_CreateRGBSurfaceWithFormatFrom(bitmap.Data(), size.x, size.y, 32,
                                               size.x * static_cast<int>(sizeof(Pixel)),
                                               SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}

/// Replaces each colour channel by `change(channel, alpha)`.
template <class Change>
void ChangeColors(Bitmap& bitmap, Change change) {
    for (int y = 0; y < bitmap.Size().y; ++y) {
        for (int x = 0; x < bitmap.Size().x; ++x) {
            Pixel& pixel = bitmap.At(x, y);
            for (std::uint8_t* channel : {&pixel.R, &pixel.G, &pixel.B}) {
                *channel = static_cast<std::uint8_t>(change(*channel, pixel.A));
            }
        }
    }
}

} // namespace

PictureFile::PictureFile(const Assets& assets, const std::string& name) {
    auto file = assets.FindFile(name, ".svg");
    _isScalable = file.has_value();
    if (!file) file = assets.FindFile(name, ".png");
    if (!file) throw DataError(fmt::format("There is no picture \"{0}.svg\" or \"{0}.png\"", name));

    _path = file->string();
    _content = ReadFile(*file);
    _size = _isScalable ? Vec2(SvgLength(_content, "width"), SvgLength(_content, "height"))
                        : PngSize(_content);
    // Asks for what is valid and negates it, so that a NaN fails too.
    if (!(_size.x >= 1 && _size.y >= 1 && _size.x <= MaxSide && _size.y <= MaxSide)) {
        throw DataError(fmt::format("{}: is no picture with a width and height of 1 to {} pixels",
                                    _path, MaxSide));
    }
}

float PictureFile::NearestScale(float scale) const {
    if (!_isScalable) return 1;
    // A picture 100 wide at a scale of 0.333 becomes 33 pixels wide, so the answer is 0.33. The
    // width never falls below one pixel.
    const float largest = MaxSide / std::max(_size.x, _size.y);
    // The rasteriser takes its scale from a width in whole pixels.
    return std::max(1.0f, std::round(_size.x * std::min(scale, largest))) / _size.x;
}

Bitmap PictureFile::Decode(float scale) const {
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
        SDL_RWFromConstMem(_content.data(), static_cast<int>(_content.size())), SDL_RWclose);
    // The product is whole but for float error, which the rounding removes. The height of 0 below
    // lets SDL_image keep the proportions.
    const auto width = static_cast<int>(std::lround(_size.x * NearestScale(scale)));
    const Surface decoded(
        _isScalable ? IMG_LoadSizedSVG_RW(stream.get(), width, 0) : IMG_LoadPNG_RW(stream.get()),
        SDL_FreeSurface);
    if (!decoded) throw DataError(fmt::format("{}: cannot be decoded: {}", _path, SDL_GetError()));

    Bitmap bitmap({decoded->w, decoded->h});
    // Otherwise a surface with alpha would be blended onto the empty bitmap instead of copied with
    // its opacity.
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(decoded.get(), nullptr, ViewOf(bitmap).get(), nullptr);
    // 200 at an opacity of 128 becomes 25727 / 255 = 100.
    ChangeColors(bitmap, [](int channel, int alpha) { return (channel * alpha + 127) / 255; });
    return bitmap;
}

void SavePng(const Bitmap& bitmap, const std::filesystem::path& path) {
    Bitmap straight = bitmap;
    // Undoes the premultiplying, but not exactly: 100 at an opacity of 128 comes back as 199.
    // Opacity 0 has no colour to recover and would divide by zero.
    ChangeColors(straight, [](int channel, int alpha) {
        return alpha == 0 ? 0 : std::min(255, (channel * 255 + alpha / 2) / alpha);
    });
    if (IMG_SavePNG(ViewOf(straight).get(), path.c_str()) != 0) {
        throw std::runtime_error(
            fmt::format("{}: cannot be written: {}", path.string(), SDL_GetError()));
    }
}

} // namespace ovelin::engine
