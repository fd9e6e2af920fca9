#pragma once

#include <filesystem>
#include <string>

#include "engine/render/sprites/bitmap.h"

namespace ovelin::engine {

class Assets;

/// An SVG or PNG file, read but not yet turned into pixels.
class PictureFile {
public:
    /// The longest side of any bitmap that is made from a file.
    static constexpr int MaxSide = 4096;

    /// Reads the asset `name.svg`, or else `name.png`. Throws `DataError`.
    PictureFile(const Assets& assets, const std::string& name);

    /// In the file's own pixels.
    Vec2 Size() const { return _size; }

    /// The closest to `scale` that it can be decoded at; for a PNG, always 1.
    float NearestScale(float scale) const;
    /// The picture at `NearestScale(scale)` times its size, rounded up. Throws `DataError`.
    Bitmap Decode(float scale) const;

private:
    std::string _path;
    std::string _content;
    Vec2 _size{0};
    bool _isScalable = false;
};

/// Throws `std::runtime_error` when the file cannot be written.
void SavePng(const Bitmap& bitmap, const std::filesystem::path& path);

} // namespace ovelin::engine
