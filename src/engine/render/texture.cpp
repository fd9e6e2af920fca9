#include "engine/render/texture.h"

#include "engine/render/sprites/picture_file.h"

namespace ovelin::engine {

std::shared_ptr<Texture> Texture::Load(Assets& assets, const std::string& name) {
    // A mesh stretches its texture to any size, so the screen's density says little about it.
    constexpr float svgScale = 2;
    Bitmap pixels = PictureFile(assets, name).Decode(svgScale);
    pixels.FlipVertically();

    auto texture = std::make_shared<Texture>(pixels.Size(), Wrap::Repeat);
    texture->Write({0, 0}, std::move(pixels));
    return texture;
}

} // namespace ovelin::engine
