#pragma once

#include <map>
#include <memory>
#include <tuple>

#include "engine/scene/system.h"
#include "engine/ui/text/font.h"

namespace ovelin::engine {

class Sprite;
class World;

/// The picture of a character at one size.
struct Glyph {
    /// Null for a blank.
    std::shared_ptr<Sprite> Picture;
    /// In pixels from the pen's place on the baseline.
    Rect Place{};
};

/// The typeface of all texts, in its two weights, with the glyphs that have been drawn of it.
class Typeface final : public ISystem {
public:
    /// The places between two pixels at which a glyph can begin. Whole pixels alone would space
    /// small letters unevenly.
    static constexpr int Phases = 3;

    /// The world's own, which is loaded on first use. Throws `DataError` if it is not installed.
    static Typeface& Of(World& world);

    Typeface();

    const Font& GetFont(bool isBold) const { return isBold ? _bold : _regular; }
    /// Whether both weights have it.
    bool HasCharacter(char32_t character) const;

    /// The size is taken to the nearest half pixel.
    Glyph GetGlyph(char32_t character, bool isBold, float pixelSize, int phase);

private:
    Font _regular;
    Font _bold;
    std::map<std::tuple<char32_t, bool, long, int>, Glyph> _glyphs;
};

} // namespace ovelin::engine
