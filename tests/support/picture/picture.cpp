#include "support/picture/picture.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/error.h"
#include "engine/platform/window.h"
#include "engine/render/graphics.h"
#include "engine/render/graphics_device.h"
#include "engine/render/render_components.h"
#include "support/test_world.h"

namespace ovelin::engine {

void PrintTo(const Pixel& pixel, std::ostream* stream) {
    *stream << fmt::format("#{:02X}{:02X}{:02X}{:02X}", pixel.R, pixel.G, pixel.B, pixel.A);
}

} // namespace ovelin::engine

namespace ovelin::test {
namespace {

MATCHER_P2(IsNear, color, tolerance, "") {
    const Color expected = Color::Parse(color).value();
    const Vec3 difference =
        glm::abs(Vec3(arg.R, arg.G, arg.B) - Vec3(expected.R, expected.G, expected.B) * 255.0f);
    return std::lround(std::max({difference.r, difference.g, difference.b})) <= tolerance;
}

} // namespace

void AddDrawing(World& world, IVec2 size) {
    RegisterRenderComponents(world.GetComponentRegistry());
    if (!world.Find<Window>()) {
        world.Add<Window>(world, WindowSettings{.Size = size, .IsOffscreen = true});
    }
    if (!world.Find<GraphicsDevice>()) world.Add<GraphicsDevice>(world);
    Graphics::Of(world).DrawsScreen = false;
}

Bitmap Capture(World& world) {
    Graphics& graphics = Graphics::Of(world);
    const bool drewScreen = std::exchange(graphics.DrawsScreen, true);
    world.Step(TestWorld::FrameTime);
    graphics.DrawsScreen = drewScreen;
    return world.Get<GraphicsDevice>().ReadPixels();
}

Pixel PixelAt(const Bitmap& picture, Vec2 screenPoint) {
    const IVec2 point = glm::floor(screenPoint);
    if (point != glm::clamp(point, IVec2(0), picture.Size() - 1)) {
        throw ArgumentOutOfRangeError("screenPoint");
    }
    return picture.At(point.x, picture.Size().y - 1 - point.y);
}

int CountPixels(const Bitmap& picture, const testing::Matcher<Pixel>& matcher) {
    const Pixel* pixels = picture.Data();
    return static_cast<int>(
        std::count_if(pixels, pixels + picture.Size().x * picture.Size().y,
                      [&matcher](Pixel pixel) { return matcher.Matches(pixel); }));
}

testing::Matcher<Pixel> IsColor(std::string_view color, int tolerance) {
    return IsNear(std::string(color), tolerance);
}

} // namespace ovelin::test
