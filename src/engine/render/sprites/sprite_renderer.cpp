/*
 * Draws a sprite around its pivot, as a plain quad of its natural size or, once `Size` is set, as
 * a sliced one of that size.
 */
#include "engine/render/sprites/sprite_renderer.h"

#include "engine/assets/math_codecs.h"
#include "engine/render/draw_list.h"

namespace ovelin::engine {

void SpriteRenderer::Draw(DrawList& list) {
    if (!Sprite) return;
    if (Size) {
        const Rect place{-Sprite->Pivot * *Size, (1.0f - Sprite->Pivot) * *Size};
        // The last argument is world units to one picture pixel, since the border is given in
        // pixels.
        list.AddSliced(*Sprite, place, Color, 1 / Sprite->PixelsPerUnit);
    } else {
        list.AddQuad(Sprite.get(), Sprite->Bounds(), Color);
    }
}

void SpriteRenderer::Fields(FieldList& fields) {
    Renderer::Fields(fields);
    fields.Add("Sprite", Sprite).Add("Color", Color).Add("Size", Size);
}

} // namespace ovelin::engine
