/*
 * Draws a rig as textured polygons and measures the space it takes up. Both jobs go through
 * `VisitPictures`, which skips what cannot be seen and builds a tinted quad for each remaining
 * slot. Drawing sends a quad straight to the list, or first trims it along the line of the slot's
 * cut. Measuring takes the corners of the whole quads, so parts hidden by a cut still count.
 */
#include "engine/skeleton/rig_drawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "engine/render/draw_list.h"
#include "engine/render/sprites/sprite.h"

namespace ovelin::engine {
namespace {

constexpr float FaintestAlpha = 1.0f / 255;
constexpr float SmallestArea = 1e-6f;

/// A convex piece of a picture: its quad, which gains at most a corner with each of two cuts.
struct Polygon {
    // A cut that crosses the polygon removes at least one corner and adds two: 4 - 1 + 2 = 5 after
    // the first, 6 after the second.
    static constexpr std::size_t MostCorners = 6;

    std::array<Vertex, MostCorners> Corners;
    std::size_t Count = 0;

    void Add(const Vertex& corner) {
        // Corners past the sixth are dropped rather than written beyond the array.
        if (Count < MostCorners) Corners[Count++] = corner;
    }
    std::span<Vertex> Used() { return {Corners.data(), Count}; }
    std::span<const Vertex> Used() const { return {Corners.data(), Count}; }
};

/// A line, with the side of it that is kept.
struct HalfPlane {
    Vec2 Normal;
    float Level;

    // Positive on the kept side. It is a true distance only when `Normal` has length 1, as `Above`
    // makes it.
    float Height(Vec2 point) const { return glm::dot(Normal, point) - Level; }
    HalfPlane Raised(float distance) const { return {Normal, Level + distance}; }
    HalfPlane Opposite() const { return {-Normal, -Level}; }
};

// Walks the edges, keeping corners on or above the line and adding one where an edge crosses it.
// An empty polygon stays empty.
Polygon Cut(const Polygon& polygon, const HalfPlane& plane) {
    Polygon kept;
    for (std::size_t i = 0; i < polygon.Count; ++i) {
        const Vertex& from = polygon.Corners[i];
        const Vertex& to = polygon.Corners[(i + 1) % polygon.Count];
        const float fromHeight = plane.Height(from.Position);
        const float toHeight = plane.Height(to.Position);
        if (fromHeight >= 0) kept.Add(from);
        if ((fromHeight >= 0) != (toHeight >= 0)) {
            // The heights lie on different sides of zero, so the divisor is never 0. From 3 to -1,
            // t is 3 / 4.
            const float t = fromHeight / (fromHeight - toHeight);
            // The tint is not blended: the corners still share one here, as `FillAbove` fades them
            // after cutting.
            kept.Add({Lerp(from.Position, to.Position, t), Lerp(from.Uv, to.Uv, t), from.Tint});
        }
    }
    return kept;
}

void Fill(const Polygon& polygon, const Sprite& sprite, DrawList& list) {
    static constexpr int Fan[] = {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5};
    // Also keeps the unsigned `Count - 2` below from wrapping round.
    if (polygon.Count < 3) return;
    // The triangles share corner 0, which works as the polygon is convex. Five corners take the
    // first 9 indices, and six take all 12.
    list.AddTriangles(&sprite, polygon.Used(), std::span(Fan).first(3 * (polygon.Count - 2)));
}

/// The cut edge fades out over one pixel, so that it is as smooth as the picture's own edges.
void FillAbove(const HalfPlane& plane, const Polygon& quad, const Sprite& sprite, DrawList& list) {
    const auto isAbove = [&](const Vertex& corner) { return plane.Height(corner.Position) > 0; };
    if (std::ranges::none_of(quad.Used(), isAbove)) return;

    const float pixel = 1 / list.PixelsPerUnit();
    const HalfPlane solid = plane.Raised(pixel);
    Fill(Cut(quad, solid), sprite, list);

    // The strip between the line and `solid`. With 2 pixels per unit it is 0.5 high, and a corner
    // at height 0.25 gets half its alpha. It is empty when the quad lies wholly above it.
    Polygon edge = Cut(Cut(quad, plane), solid.Opposite());
    for (Vertex& corner : edge.Used())
        corner.Tint.A *= Clamp01(plane.Height(corner.Position) / pixel);
    Fill(edge, sprite, list);
}

// The line runs along the bone's x axis, `offset` up its y axis. The sign of the area keeps the
// normal on the y side when the bone is mirrored. The x axis must not be zero, or it could not be
// normalized.
HalfPlane Above(const Affine& bone, float offset) {
    const Vec2 normal =
        glm::normalize(Vec2(-bone.X.y, bone.X.x)) * std::copysign(1.0f, bone.Area());
    return {normal, glm::dot(normal, bone.Point({0, offset}))};
}

// Corners go round the quad in order, as `Cut` and `Fill` need. Scale applies about the picture's
// own origin, before its position: a minimum x of -10 with scale 2 and position 5 lands at -15.
Polygon QuadOf(const RigPicture& picture, const Affine& bone, Color tint) {
    const Rect bounds = picture.Image->Bounds();
    const Vec2 corner = bone.Point(picture.Position + bounds.Min * picture.Scale);
    const Vec2 size = bounds.Size() * picture.Scale;
    const Vec2 right = bone.X * size.x;
    const Vec2 up = bone.Y * size.y;
    return {{{{corner, {0, 0}, tint},
              {corner + right, {1, 0}, tint},
              {corner + right + up, {1, 1}, tint},
              {corner + up, {0, 1}, tint}}},
            4};
}

/// Calls `visit(slot, sprite, quad)` for each picture that shows, in draw order.
template <class Visitor>
void VisitPictures(const Rig& rig, const Affine& placement, Color tint, Visitor visit) {
    const std::vector<SlotData>& slots = rig.Data().Slots;
    const std::vector<SlotPose>& poses = rig.CurrentPose().Slots;
    const std::vector<Affine>& bones = rig.Bones();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const SlotPose& pose = poses[i];
        const float alpha = Clamp01(pose.Alpha * pose.Presence);
        // Comes before the index is used, as `NoPicture` is no place in the list. An alpha of 0.8
        // at a presence of 0.5 counts as 0.4.
        if (pose.Picture == NoPicture || alpha < FaintestAlpha) continue;

        const RigPicture& picture = rig.Skin().Pictures[static_cast<std::size_t>(pose.Picture)];
        const Affine& bone = bones[slots[i].Bone];
        // A bone scaled to nothing along an axis has no area to fill. The size is taken without
        // its sign, so mirrored bones still show.
        if (!picture.Image || std::abs(bone.Area()) < SmallestArea) continue;

        const Color color =
            Color{pose.Tint.r, pose.Tint.g, pose.Tint.b, alpha} * picture.Tint * tint;
        visit(slots[i], *picture.Image, QuadOf(picture, placement * bone, color));
    }
}

} // namespace

void DrawRig(const Rig& rig, float unitLength, Color tint, DrawList& list) {
    const Affine placement{{unitLength, 0}, {0, unitLength}};
    const auto draw = [&](const SlotData& slot, const Sprite& sprite, const Polygon& quad) {
        if (!slot.Cut) {
            Fill(quad, sprite, list);
        } else if (const Affine& blade = rig.Bones()[slot.Cut->Bone]; blade.Area() != 0) {
            // The line is placed like the quad, so both are in the same space. A blade without
            // area gives no line, and its slot is not drawn.
            FillAbove(Above(placement * blade, slot.Cut->Offset), quad, sprite, list);
        }
    };
    VisitPictures(rig, placement, rig.Tint * tint, draw);
}

Rect BoundsOf(const Rig& rig, const Affine& placement) {
    std::optional<Rect> bounds;
    const auto include = [&](const SlotData&, const Sprite&, const Polygon& quad) {
        for (const Vertex& corner : quad.Used()) {
            // Starts from the first corner itself, since an empty rectangle at zero would stretch
            // the bounds to the origin.
            const Rect before = bounds.value_or(Rect{corner.Position, corner.Position});
            bounds = {glm::min(before.Min, corner.Position), glm::max(before.Max, corner.Position)};
        }
    };
    VisitPictures(rig, placement, Color::White(), include);
    // With nothing to show, the result is a rectangle of no size at the rig's origin.
    return bounds.value_or(Rect{placement.Origin, placement.Origin});
}

} // namespace ovelin::engine
