#pragma once

#include <ostream>
#include <string_view>

#include <gmock/gmock.h>

#include "engine/render/sprites/bitmap.h"
#include "engine/render/sprites/picture_file.h"

namespace ovelin::engine {

class World;

void PrintTo(const Pixel& pixel, std::ostream* stream);

} // namespace ovelin::engine

namespace ovelin::test {

/// Gives a world the render components, a graphics device and, unless it has one, a window that
/// needs no display. Its screen is then drawn only by `Capture`. Resize it through its `Window`.
void AddDrawing(World& world, IVec2 size = {1280, 720});

/// Steps one frame that is really drawn, and gives its picture. `SavePng` writes it to a file.
Bitmap Capture(World& world);

/// The pixel at a screen point, which counts from the lower left. Throws outside the picture.
Pixel PixelAt(const Bitmap& picture, Vec2 screenPoint);

int CountPixels(const Bitmap& picture, const testing::Matcher<Pixel>& matcher);

/// Matches a pixel whose red, green and blue are each within `tolerance` of "#RRGGBB".
testing::Matcher<Pixel> IsColor(std::string_view color, int tolerance = 3);

} // namespace ovelin::test
