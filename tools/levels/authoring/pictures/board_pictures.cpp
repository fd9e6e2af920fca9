/*
 * Draws the board of a loaded scene as SVG text in three framings, and sets finished pictures side
 * by side in one bitmap. Each framing measures the outlines of the sockets that are not holes,
 * then draws sockets first and residents over them. Two of the framings lay a backdrop beneath,
 * and the overlay adds links, editor markers and ids. The order of the drawing calls is the order
 * of the layers. Turning SVG into pixels goes through a file in a scratch folder, which is removed
 * at the end.
 */
#include "levels/authoring/pictures/board_pictures.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "board/curves/bezier_curve.h"
#include "board/curves/bezier_point.h"
#include "board/editors/socket_with_teleport.h"
#include "board/sockets/socket_view.h"
#include "engine/assets/assets.h"
#include "engine/render/sprites/picture_file.h"
#include "levels/authoring/pictures/svg_canvas.h"
#include "levels/authoring/project.h"
#include "rules/level/level_enums.h"

namespace ovelin::levels {
namespace {

using namespace board;

constexpr int PreviewWidth = 512;
constexpr int OverlayWidth = 960;
constexpr int TileWidth = 330;
constexpr float WideAspect = 1.5f;
// World units added on every side, round the board's bounds and its circle alike.
constexpr float Margin = 0.4f;
constexpr Color LinkColor{1, 1, 1, 0.35f};

struct Palette {
    const char* Backdrop;
    const char* Bed;
    const char* FillMiddle;
    const char* FillEdge;
    const char* Rim;
};

const Palette& PaletteOf(int chapter) {
    static constexpr Palette palettes[] = {
        {"#2B1650", "#1C0E3A", "#5B3F9B", "#3A2470", "#8E6FE0"},
        {"#0C3644", "#062230", "#25707F", "#144A5A", "#4DB4C0"},
        {"#451430", "#2A0A1E", "#8A3560", "#5C1E40", "#CC6A9E"},
    };
    // Chapters outside the table use its nearest end: 0 gets the first palette and 9 the last.
    return palettes[std::clamp<int>(chapter, 1, std::size(palettes)) - 1];
}

/// By `CellType`.
constexpr const char* TargetColors[] = {"#46C0F4", "#FF8A40", "#8F91FF", "#F9E018", "#00D257"};

// Holes are left out of the drawing and the framing. `Overlay` fetches all sockets itself for its
// links, markers and ids, so holes still show up there.
std::vector<SocketView*> PlayableSockets(const Scenes& scenes) {
    std::vector<SocketView*> sockets = scenes.FindComponents<SocketView>();
    std::erase_if(sockets, [](const SocketView* socket) { return socket->IsHole(); });
    return sockets;
}

std::vector<Vec2> OutlineOf(const SocketView& socket) {
    // The points are relative to the socket. Building a `Vec2` from their sum with its position
    // drops the depth.
    std::vector<Vec2> outline;
    for (const Vec3& point : socket.TranslatedPoints())
        outline.emplace_back(socket.GetTransform().Position() + point);
    return outline;
}

std::string PathOf(const SocketView& socket) {
    // The curve belongs to the socket's object, above the one that holds the view. Without a curve
    // the path is empty.
    const auto* curve = socket.Object().GetComponentInParent<BezierCurve>();
    if (!curve || curve->PointCount() == 0) return {};

    std::string path = "M" + SvgCanvas::Coordinates((*curve)[0].Position());
    // One cubic segment for each point: the handle leaving it, the handle arriving at the next,
    // then the next point. The modulo leads the last segment back to the first point, so five
    // points give five segments.
    for (int i = 0; i < curve->PointCount(); ++i) {
        const BezierPoint& to = (*curve)[(i + 1) % curve->PointCount()];
        path += fmt::format("C{} {} {}", SvgCanvas::Coordinates((*curve)[i].GlobalHandle2()),
                            SvgCanvas::Coordinates(to.GlobalHandle1()),
                            SvgCanvas::Coordinates(to.Position()));
    }
    return path + "Z";
}

std::string StyleOf(const SceneObject& socket, const Palette& palette) {
    const auto style = [](std::string_view fill, std::string_view rim) {
        return fmt::format(R"(fill="{}" stroke="{}" stroke-width="6")", fill, rim);
    };
    // The first match decides, so a bomb-resistant block keeps its look when the socket also has a
    // block or frost.
    if (socket.GetComponent<SocketWithBombResistantBlock>()) return style("#A82A44", "#FF9AA8");
    if (socket.GetComponent<SocketWithBlock>() || socket.GetComponent<SocketWithFreezing>())
        return style("#2FBF8F", "#A8FFDC");
    return style("url(#fill)", palette.Rim);
}

void DrawSockets(SvgCanvas& canvas, const Scenes& scenes, const Palette& palette) {
    // Defines the "fill" gradient that `StyleOf` refers to, so it has to be on the same canvas as
    // the paths.
    canvas.Define(fmt::format(R"(<radialGradient id="fill" cx="50%" cy="60%" r="65%">)"
                              R"(<stop offset="0" stop-color="{}"/>)"
                              R"(<stop offset="1" stop-color="{}"/></radialGradient>)",
                              palette.FillMiddle, palette.FillEdge));

    const std::vector<SocketView*> sockets = PlayableSockets(scenes);
    for (const SocketView* socket : sockets)
        canvas.DrawPath(PathOf(*socket), StyleOf(socket->Object(), palette));
    // A second pass, after all sockets are filled, so that a neighbour drawn later does not cover
    // the border of a target. The cell type is the index into `TargetColors`, which needs an entry
    // for every value that a target can have.
    for (const SocketView* socket : sockets) {
        const auto* target = socket->Object().GetComponent<SocketToOccupy>();
        if (!target) continue;
        canvas.DrawPath(PathOf(*socket),
                        fmt::format(R"(fill="{0}" fill-opacity=".22" stroke="{0}" )"
                                    R"(stroke-width="17" stroke-dasharray="1 23")",
                                    TargetColors[static_cast<int>(target->CellType)]));
    }
}

// Figures come first, markers next and the counters last, so that the numbers stay on top.
void DrawResident(SvgCanvas& canvas, const SocketView& view) {
    constexpr float counterHeight = 0.36f;
    const SceneObject& socket = view.Object();
    const Vec3 center = view.GetTransform().Position();

    if (auto* cell = socket.GetComponent<SocketWithOvelin>()) cell->DrawOverlay(canvas);
    if (const auto* sleeper = socket.GetComponent<SocketWithSleepOvelin>())
        canvas.DrawIcon(center, fmt::format("Sleeping_{}", NameOf(sleeper->CellType)), {});
    if (const auto* teleport = socket.GetComponent<SocketWithTeleport>())
        canvas.DrawIcon(center, fmt::format("Teleport_{}", NameOf(teleport->Group)), {});
    for (SocketMarker* marker : socket.GetComponents<SocketMarker>()) marker->DrawOverlay(canvas);

    if (const auto* bomb = socket.GetComponent<SocketWithBomb>())
        canvas.DrawText(center, std::to_string(bomb->MovesBeforeExplosion), counterHeight, {});
    if (const auto* frost = socket.GetComponent<SocketWithFreezing>()) {
        // Set lower than the centre, where a figure or the count of a bomb may already stand.
        canvas.DrawText(center - Vec3(0, 0.55f, 0), std::to_string(frost->Lifetime), counterHeight,
                        {});
    }
}

void DrawResidents(SvgCanvas& canvas, const Scenes& scenes) {
    for (const SocketView* socket : PlayableSockets(scenes)) DrawResident(canvas, *socket);
}

// `HalfSize` and `Radius` both include the margin. The wide pictures use the first and the square
// preview the second.
struct Frame {
    Vec2 Center;
    Vec2 HalfSize;
    /// Of the circle round the centre that holds the board.
    float Radius = 0;
};

Frame FrameOf(const Scenes& scenes) {
    std::vector<Vec2> points;
    for (const SocketView* socket : PlayableSockets(scenes))
        std::ranges::copy(OutlineOf(*socket), std::back_inserter(points));

    // Starts from inverted bounds that the first point replaces, so the result has a meaning only
    // when there is at least one point.
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high = -low;
    for (const Vec2& point : points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }

    // In tenths, so that the last bits of the outline do not show in the text.
    const auto coarse = [](auto length) { return glm::round(length * 10.0f) / 10.0f; };
    // Rounding can move the centre and shorten a length by up to 0.05 each. The margin of 0.4,
    // added afterwards, more than makes up for that.
    Frame frame{coarse((low + high) / 2.0f), coarse((high - low) / 2.0f) + Margin};
    for (const Vec2& point : points)
        frame.Radius = std::max(frame.Radius, coarse(glm::distance(point, frame.Center)) + Margin);
    return frame;
}

/// Half the size of a picture of the screen's shape that holds the board.
Vec2 Widened(const Frame& frame) {
    // Enlarges the shorter side and never cuts the longer one. Half sizes of (6, 2) and (3, 4)
    // both give (6, 4).
    return Vec2(WideAspect, 1) * std::max(frame.HalfSize.y, frame.HalfSize.x / WideAspect);
}

void DrawBackdrop(SvgCanvas& canvas, const Frame& frame, const Palette& palette) {
    // Twice the way from the centre to a corner, which also covers the larger frame that `Tile`
    // uses.
    canvas.DrawSphere(Vec3(frame.Center, 0), 2 * glm::length(Widened(frame)),
                      Color::Parse(palette.Backdrop).value_or(Color::Black()));
}

} // namespace

std::string BoardPictures::Preview() const {
    SvgCanvas canvas(_iconFolder);
    DrawSockets(canvas, _scenes, PaletteOf(_chapter));
    DrawResidents(canvas, _scenes);

    // The radius goes out from the centre on both axes, so the picture is square. It has no
    // backdrop.
    const Frame frame = FrameOf(_scenes);
    return canvas.Text(frame.Center - frame.Radius, frame.Center + frame.Radius, PreviewWidth);
}

std::string BoardPictures::Overlay() const {
    const Frame frame = FrameOf(_scenes);
    SvgCanvas canvas(_iconFolder);
    DrawBackdrop(canvas, frame, PaletteOf(_chapter));
    DrawSockets(canvas, _scenes, PaletteOf(_chapter));

    // All sockets, holes included, unlike in the drawing helpers.
    const std::vector<SocketView*> sockets = _scenes.FindComponents<SocketView>();
    for (const SocketView* socket : sockets) {
        // Each socket draws only its own half of a link, up to the midpoint. A link listed on both
        // sides shows as a full line, one listed on a single side as half a line.
        for (const SocketView* near : socket->GetNearbySockets())
            canvas.DrawLine(socket->Center(), (socket->Center() + near->Center()) / 2.0f,
                            LinkColor);
    }
    for (const SocketView* socket : sockets) {
        for (IOverlayMarker* marker : socket->Object().GetComponents<IOverlayMarker>()) {
            marker->DrawOverlay(canvas);
            marker->DrawSelectedOverlay(canvas);
        }
    }
    DrawResidents(canvas, _scenes);
    // Done last, so that no figure or marker hides an id. The badge sits to the lower right of the
    // centre.
    for (const SocketView* socket : sockets) {
        const Vec3 badge = socket->Center() + Vec3(0.5f, -0.45f, 0);
        canvas.DrawSphere(badge, 0.28f, Color::Black());
        canvas.DrawText(badge, std::to_string(socket->SocketId), 0.24f, Color::White());
    }
    return canvas.Text(frame.Center - Widened(frame), frame.Center + Widened(frame), OverlayWidth);
}

std::string BoardPictures::Tile(const std::string& label) const {
    const Frame frame = FrameOf(_scenes);
    SvgCanvas canvas(_iconFolder);
    DrawBackdrop(canvas, frame, PaletteOf(_chapter));
    DrawSockets(canvas, _scenes, PaletteOf(_chapter));
    DrawResidents(canvas, _scenes);

    // The extra 16 percent makes room for the label. With a half height of 4 the picture reaches
    // 4.64 down and the label is placed at about 4.18, just below the board's own frame.
    const Vec2 half = Widened(frame) * 1.16f;
    canvas.DrawText(frame.Center - Vec2(0, half.y * 0.9f), label, half.y * 0.1f, Color::White());
    return canvas.Text(frame.Center - half, frame.Center + half, TileWidth);
}

Bitmap Rasterise(std::span<const std::string> pictures,
                 const std::filesystem::path& scratchFolder) {
    const int count = static_cast<int>(pictures.size());
    // Makes the sheet nearly square: 5 pictures give 3 columns and 2 rows, 7 give 3 and 3. With no
    // pictures the loop never runs, so nothing is divided by zero and the sheet stays empty.
    const int columns = static_cast<int>(std::ceil(std::sqrt(count)));

    Bitmap sheet;
    for (int i = 0; i < count; ++i) {
        // Every picture goes through the same file, so it has to be decoded before the next one is
        // written.
        WriteFile(scratchFolder / "Assets/Picture.svg", pictures[i]);
        const Bitmap tile = PictureFile(Assets({scratchFolder}), "Picture").Decode(1);
        const IVec2 size = tile.Size();
        // The tiles that a last row lacks are left in the backdrop of the first.
        if (i == 0)
            sheet = Bitmap(size * IVec2(columns, (count + columns - 1) / columns), tile.At(0, 0));

        // With 3 columns, picture 4 goes to column 1 of row 1, counted from zero.
        const IVec2 corner = size * IVec2(i % columns, i / columns);
        // The first tile sets the size of the sheet. A later one that would reach over its right
        // or lower edge is cut there, so that the copy stays within the bitmap.
        const IVec2 fitting = glm::min(size, sheet.Size() - corner);
        for (int y = 0; y < fitting.y; ++y)
            std::copy_n(&tile.At(0, y), fitting.x, &sheet.At(corner.x, corner.y + y));
    }
    // Removes the whole folder and not just the picture, so the caller should pass one that holds
    // nothing else. An exception before this point leaves it in place.
    std::filesystem::remove_all(scratchFolder);
    return sheet;
}

} // namespace ovelin::levels
