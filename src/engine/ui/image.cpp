/*
 * Draws a sprite or a plain colour into the filled part of its rectangle, choosing between a
 * sliced and a simple quad by the sprite's border.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/render/draw_list.h"
#include "engine/render/sprites/sprite.h"

namespace ovelin::engine {

void Image::Draw(DrawList& list, Color tint) {
    const int axis = IndexOf(FillDirection);
    Rect part = DrawList::WholePicture;
    part.Max[axis] = Clamp01(FillAmount);

    Rect place = PictureRect();
    // With a FillAmount of 0.25 along the width, a place 200 wide becomes 50 wide, and a quad also
    // takes just the first quarter of the picture, so it is cut and not squeezed.
    place.Max = place.Min + place.Size() * part.Max;
    if (place.Size().x <= 0 || place.Size().y <= 0) return;

    const Color color = GetColor() * tint;
    if (Picture && Picture->Border != Vec4(0)) list.AddSliced(*Picture, place, color, BorderScale);
    else list.AddQuad(Picture.get(), place, color, part);
}

void Image::Fields(FieldList& fields) {
    Graphic::Fields(fields);
    fields.Add("Sprite", Picture)
        .Add("KeepsAspect", KeepsAspect)
        .Add("BorderScale", BorderScale)
        .Add("FillAmount", FillAmount)
        .Add("FillDirection", FillDirection);
}

Rect Image::PictureRect() const {
    const Rect rect = GetRect().LocalRect();
    if (!Picture || !KeepsAspect) return rect;

    // The smaller ratio wins: a 50 by 50 sprite in a 200 by 100 rectangle has room (4, 2) and is
    // shown at 100 by 100.
    const Vec2 room = rect.Size() / Picture->Size();
    const Vec2 half = Picture->Size() * std::min(room.x, room.y) / 2.0f;
    return {rect.Center() - half, rect.Center() + half};
}

} // namespace ovelin::engine
