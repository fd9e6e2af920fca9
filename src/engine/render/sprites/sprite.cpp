/*
 * Makes sprites from a picture file or a bitmap and gives their extent in the world. `Load` reads
 * the picture before the optional data file, because the border is checked against the picture's
 * size.
 */
#include "engine/render/sprites/sprite.h"

#include "engine/assets/assets.h"
#include "engine/assets/math_codecs.h"

namespace ovelin::engine {
namespace {

constexpr std::string_view DataExtension = ".sprite";

void ReadData(Sprite& sprite, const JsonView& json) {
    JsonCodec<Sprite>::Read(json, sprite, {});
    if (sprite.PixelsPerUnit <= 0) json.Fail("PixelsPerUnit must be above 0");
    if (sprite.Resolution.value_or(1) <= 0) json.Fail("Resolution must be above 0");

    const Vec2 low(sprite.Border.x, sprite.Border.y);
    const Vec2 high(sprite.Border.z, sprite.Border.w);
    // Neither the rims nor the middle between them may be negative: on a picture 100 wide, rims of
    // 60 and 50 leave -10 and fail, while 60 and 40 just pass.
    const Vec2 least = glm::min(glm::min(low, high), sprite.Size() - low - high);
    if (least.x < 0 || least.y < 0) json.Fail("Border does not fit into the picture");
}

} // namespace

std::shared_ptr<Sprite> Sprite::Load(Assets& assets, const std::string& name) {
    auto sprite = std::make_shared<Sprite>(PictureFile(assets, name));
    if (assets.FindFile(name, DataExtension)) {
        ReadData(*sprite, assets.ReadJson(name, DataExtension));
    }
    return sprite;
}

// `_size` is declared before `_source`, so the size is read before the file is moved from.
Sprite::Sprite(PictureFile file) : _size(file.Size()), _source(std::move(file)) {}

Sprite::Sprite(Bitmap pixels) : _size(pixels.Size()), _source(std::move(pixels)) {}

void Sprite::Fields(FieldList& fields) {
    fields.Add("Pivot", Pivot)
        .Add("Border", Border)
        .Add("PixelsPerUnit", PixelsPerUnit)
        .Add("Resolution", Resolution);
}

Rect Sprite::Bounds() const {
    // At 100 pixels to a unit, a 200 by 100 picture with pivot (0.5, 0) reaches from (-1, 0) to
    // (1, 1).
    const Vec2 size = _size / PixelsPerUnit;
    return {-Pivot * size, (1.0f - Pivot) * size};
}

} // namespace ovelin::engine
