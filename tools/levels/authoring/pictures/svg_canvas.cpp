/*
 * Builds an SVG picture piece by piece: the drawing calls append elements to one growing string,
 * and `Text` wraps it in a frame that maps the world onto pixels. Positions and radii go through
 * `Steps`, which writes them as whole hundredths of a unit, and y is negated on the way because
 * SVG's points down. Later shapes cover earlier ones, so the order of calls is the order of
 * layers. Gradients are held apart in a set, which also gives them a fixed order.
 */
#include "levels/authoring/pictures/svg_canvas.h"

#include <cmath>
#include <sstream>

#include <fmt/format.h>

#include "engine/assets/assets.h"

namespace ovelin::levels {
namespace {

/// Whole numbers are then fine enough.
constexpr float StepsPerUnit = 100;

// The picture's reader knows no fonts. These are strokes in a box of 6 by 10 round the origin.
constexpr std::string_view Letters = "0123456789H./";
// In the order of `Letters`, whose index picks the path, so a new letter needs its path at the
// same place. Here y points down: the dot runs from 4 to 5, below the middle.
constexpr const char* LetterPaths[] = {
    "M0-5C4-5 4 5 0 5S-4-5 0-5",
    "M-2-3L1-5V5",
    "M-3-3C-2-7 6-5 1 1L-3 5H3",
    "M-3-4C3-8 5-1 0 0C5 0 3 8-3 4",
    "M2 5V-5L-3 2H3.500",
    "M3-5H-2L-2.500-1C5-3 4 8-3 4",
    "M2-5C-4-4-5 5 0 5S3-4-2.700 1",
    "M-3-5H3L-1 5",
    "M0 0C-4-1-3-5 0-5S4-1 0 0S-4 5 0 5S4 1 0 0",
    "M-2 5C4 4 5-5 0-5S-3 4 2.700-1",
    "M-3-5V5M3-5V5M-3 0H3",
    "M0 4V5",
    "M2-5L-2 5",
};
constexpr float LetterHeight = 10;
constexpr float LetterPitch = 0.85f;

long Steps(float length) {
    // Scenes are written in whole steps, so many a midpoint lies just between two of them, where
    // its last bit would decide.
    constexpr float tieBreak = 0.05f;
    // Ties therefore go up on both sides of zero: 0.125 gives 12.55 and so 13, while -0.125 gives
    // -12.45 and so -12.
    return std::lround(length * StepsPerUnit + tieBreak);
}

} // namespace

std::string SvgCanvas::Coordinates(Vec2 point) {
    return fmt::format("{} {}", Steps(point.x), Steps(-point.y));
}

// Expects channels from 0 to 1, since 2 would give 510 and a third digit. 0.5 becomes 128, written
// as 80. Alpha is left out; callers that want it add an opacity.
std::string SvgCanvas::Paint(Color color) {
    const auto byte = [](float channel) { return std::lround(channel * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}", byte(color.R), byte(color.G), byte(color.B));
}

void SvgCanvas::DrawPath(std::string_view path, std::string_view style) {
    _shapes += fmt::format("<path d=\"{}\" {}/>\n", path, style);
}

void SvgCanvas::DrawText(Vec2 center, std::string_view text, float height, Color color) {
    const float pitch = height * LetterPitch;
    // The first letter lies left of the centre by half the distance to the last: three letters of
    // height 1 start 0.85 to the left.
    Vec2 place = center - Vec2(pitch * static_cast<float>(text.size() - 1) / 2, 0);
    for (const char letter : text) {
        if (const std::size_t index = Letters.find(letter); index != std::string_view::npos) {
            DrawPath(LetterPaths[index],
                     fmt::format(R"svg(transform="translate({}) scale({:.1f})" stroke="{}" )svg"
                                 R"(stroke-width="1.8")",
                                 Coordinates(place), height * StepsPerUnit / LetterHeight,
                                 Paint(color)));
        }
        place.x += pitch;
    }
}

void SvgCanvas::DrawLine(Vec3 from, Vec3 to, Color color) {
    DrawPath(fmt::format("M{}L{}", Coordinates(from), Coordinates(to)),
             fmt::format(R"(stroke="{}" opacity="{}" stroke-width="4")", Paint(color), color.A));
}

void SvgCanvas::DrawSphere(Vec3 center, float radius, Color color) {
    DrawCircle(center, radius, fmt::format(R"(fill="{}" opacity="{}")", Paint(color), color.A));
}

void SvgCanvas::DrawWireSphere(Vec3 center, float radius, Color color) {
    DrawCircle(center, radius, fmt::format(R"(stroke="{}" stroke-width="4")", Paint(color)));
}

void SvgCanvas::DrawCircle(Vec2 center, float radius, std::string_view style) {
    _shapes += fmt::format("<circle cx=\"{}\" cy=\"{}\" r=\"{}\" {}/>\n", Steps(center.x),
                           Steps(-center.y), Steps(radius), style);
}

void SvgCanvas::DrawIcon(Vec3 center, std::string_view name, Color /*color*/) {
    std::istringstream lines(ReadFile((_iconFolder / name).replace_extension(".svg")));
    _shapes += fmt::format("<g transform=\"translate({})\">", Coordinates(center));
    for (std::string line; std::getline(lines, line);) {
        // Works by whole lines: a gradient has to fit on one, and the svg tags need lines of their
        // own, without indentation, as the rest of such a line is dropped with them.
        if (line.starts_with("<radialGradient")) Define(line);
        else if (!line.starts_with("<svg") && !line.starts_with("</svg")) _shapes += line;
    }
    _shapes += "</g>\n";
}

// Moves the upper left corner to the origin, then scales. From (-4, -4) to (4, 4) at 400 pixels,
// that is a shift by 400 steps each way and a scale of 400 / 8 / 100 = 0.5. The corners must
// differ in x, by which both the height and the scale are divided.
std::string SvgCanvas::Text(Vec2 low, Vec2 high, int width) const {
    const Vec2 size = high - low;
    const auto pixels = static_cast<float>(width);
    return fmt::format(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{:.0f}">
<defs>{}</defs>
<g transform="scale({:.4f}) translate({})" fill="none" stroke-linecap="round" stroke-linejoin="round">
{}</g>
</svg>
)svg",
                       width, pixels * size.y / size.x, fmt::join(_definitions, "\n"),
                       pixels / size.x / StepsPerUnit, Coordinates({-low.x, -high.y}), _shapes);
}

} // namespace ovelin::levels
