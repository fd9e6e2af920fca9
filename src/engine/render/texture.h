#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/render/sprites/bitmap.h"

namespace ovelin::engine {

/// Pixels for the graphics device to sample. Dropping the last pointer to it frees them.
class Texture : public Asset, public std::enable_shared_from_this<Texture> {
public:
    enum class Wrap { Clamp, Repeat };

    /// Pixels that the device has yet to copy in; the bitmap's first row goes to row `Corner.y`.
    struct Patch {
        IVec2 Corner;
        Bitmap Pixels;
    };

    /// An SVG or PNG file as a repeating texture, for a material.
    static std::shared_ptr<Texture> Load(Assets& assets, const std::string& name);

    explicit Texture(IVec2 size, Wrap wrap = Wrap::Clamp) : _size(size), _wrap(wrap) {}

    IVec2 Size() const { return _size; }
    Wrap Wrapping() const { return _wrap; }

    void Write(IVec2 corner, Bitmap pixels) { _patches.push_back({corner, std::move(pixels)}); }
    std::vector<Patch> TakePatches() { return std::exchange(_patches, {}); }

private:
    IVec2 _size;
    Wrap _wrap;
    std::vector<Patch> _patches;
};

/// A texture that cameras and blits draw into. `Graphics` makes and pools them.
class RenderTexture final : public Texture {
public:
    explicit RenderTexture(IVec2 size) : Texture(size) {}
};

} // namespace ovelin::engine
