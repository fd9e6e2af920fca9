#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "engine/ui/text/typeface.h"

namespace ovelin::engine {

class DrawList;

/// Characters at their places, drawn pixel for pixel while they are at rest. Glyphs are looked up
/// only when the characters or their size on the screen have changed.
class TextMesh {
public:
    struct Letter {
        char32_t Code = 0;
        /// On the baseline.
        Vec2 Pen{0};
        std::optional<Color> Ink;
    };

    TextMesh(Typeface& typeface, bool isBold, float fontSize, std::vector<Letter> letters);

    /// A letter with an ink of its own takes only the opacity of `color`.
    void Draw(DrawList& list, Color color, Color tint, std::int64_t frame);

private:
    struct Quad {
        Glyph Shape;
        std::optional<Color> Ink;
    };

    /// How it was last drawn.
    struct Showing {
        std::int64_t Frame = 0;
        Vec2 Origin{0};
        float Density = 0;
    };

    float ChooseDensity(float onScreen, bool isZooming) const;
    void MakeQuads(float density);

    Typeface& _typeface;
    bool _isBold;
    float _fontSize;
    std::vector<Letter> _letters;

    std::vector<Quad> _quads;
    /// The pixels to a unit that the quads were made for.
    float _density = 0;
    std::optional<Showing> _last;
};

} // namespace ovelin::engine
