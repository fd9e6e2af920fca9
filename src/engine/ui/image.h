#pragma once

#include <memory>

#include "engine/ui/graphic.h"
#include "engine/ui/layout/axis.h"

namespace ovelin::engine {

class Sprite;

/// A sprite stretched over its rectangle, or without one a plain colour.
/// Of a sprite with a border, only the middle is stretched.
class Image final : public Graphic {
public:
    /// In a file it is "Sprite".
    std::shared_ptr<Sprite> Picture;
    /// Shows the sprite as large as fits without distortion, in the middle of the rectangle.
    bool KeepsAspect = false;
    /// The thickness of one pixel of the sprite's border, in canvas units.
    float BorderScale = 1;

    /// The part that is shown, from the left or from the bottom. A sprite with a border shrinks and
    /// keeps its ends; any other is cut off.
    float FillAmount = 1;
    Axis FillDirection = Axis::Horizontal;

    void Draw(DrawList& list, Color tint) override;
    void Fields(FieldList& fields) override;

private:
    Rect PictureRect() const;
};

} // namespace ovelin::engine
