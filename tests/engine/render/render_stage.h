#pragma once

#include <string>

#include <fmt/core.h>

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "support/picture/picture.h"
#include "support/test_world.h"

namespace ovelin::test {

/// An SVG of that size which holds `shapes`.
inline std::string Svg(int width, int height, std::string_view shapes) {
    return fmt::format(R"(<svg width="{}" height="{}">{}</svg>)", width, height, shapes);
}

/// A drawn world of 200 by 100 pixels with a black camera that shows 20 pixels to a unit.
/// "Square" is a white sprite of one unit; "Flag" is red at the upper left and otherwise blue.
class RenderStage : public TestWorld {
public:
    explicit RenderStage(const Files& files = {}) : TestWorld(WithSprites(files)) {
        AddDrawing(**this, {200, 100});
        View = Add<Camera>(R"("OrthographicSize": 2.5)");
    }

    Handle<Camera> View;

    /// Makes an object with one component. Both texts are the insides of JSON objects.
    template <class T>
    T& Add(std::string_view fields, std::string_view placement = R"("layer": 0)") {
        return Make(fmt::format(R"({{"name": "Thing", {}, "components": {{"{}": {{{}}}}}}})",
                                placement, TypeName<T>(), fields))
            .template RequireComponent<T>();
    }

    Graphics& GetGraphics() { return Graphics::Of(**this); }

    const Bitmap& Draw() { return _picture = Capture(**this); }
    /// What the last picture shows at a point of the world.
    Pixel At(Vec2 point) const { return PixelAt(_picture, View->WorldToScreenPoint({point, 0})); }

private:
    static Files WithSprites(Files files) {
        files["Square.svg"] = Svg(100, 100, R"(<rect width="100" height="100" fill="#FFF"/>)");
        files["Flag.svg"] = Svg(200, 100, R"(<rect width="200" height="100" fill="#00F"/>
                                             <rect width="100" height="50" fill="#F00"/>)");
        return files;
    }

    Bitmap _picture;
};

} // namespace ovelin::test
