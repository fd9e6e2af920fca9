#pragma once

#include <filesystem>
#include <span>
#include <string>

#include "engine/render/sprites/bitmap.h"
#include "engine/scene/scenes.h"

namespace ovelin::levels {

/// Draws the loaded level as SVG text, which needs no graphics card and is the same everywhere.
class BoardPictures {
public:
    BoardPictures(const Scenes& scenes, int chapter, std::filesystem::path iconFolder)
        : _scenes(scenes), _chapter(chapter), _iconFolder(std::move(iconFolder)) {}

    /// For the main menu's dish: the board within the circle that fills a transparent square.
    std::string Preview() const;
    /// For its author: with the sockets' ids, their links and every editor's marker.
    std::string Overlay() const;
    /// For a contact sheet. All tiles are of one size.
    std::string Tile(const std::string& label) const;

private:
    const Scenes& _scenes;
    int _chapter;
    std::filesystem::path _iconFolder;
};

/// Turns pictures of one size into pixels, in rows. They pass through files in `scratchFolder`.
Bitmap Rasterise(std::span<const std::string> pictures, const std::filesystem::path& scratchFolder);

} // namespace ovelin::levels
