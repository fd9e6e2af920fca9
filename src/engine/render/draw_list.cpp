/*
 * Turns local shapes into vertices in target pixels, indices and batches. `Begin` fixes the space
 * and resets the state, and the three setters store what later shapes need. `AddQuad` and
 * `AddSliced` build triangles for `AddTriangles`, which checks them, drops what would not show,
 * picks a texture and hands over to `Append`. Transform and colour are worked into the vertices,
 * so a change of either does not break a batch.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/core/error.h"
#include "engine/core/plane.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/sprites/sprite_atlas.h"

namespace ovelin::engine {
namespace {

constexpr int QuadIndices[] = {0, 1, 2, 2, 3, 0};
/// Past this many pixels a float holds no fraction of a pixel, and nothing that is meant to be seen
/// reaches so far: a shape that does was made from damaged numbers.
constexpr float FarthestPixel = 1 << 23;

// Runs round the rectangle from its minimum corner. `QuadIndices` counts on this order: it cuts
// along the diagonal from corner 0 to corner 2.
std::array<Vertex, 4> Corners(const Rect& place, const Rect& uv, Color tint) {
    return {{{place.Min, uv.Min, tint},
             {{place.Max.x, place.Min.y}, {uv.Max.x, uv.Min.y}, tint},
             {place.Max, uv.Max, tint},
             {{place.Min.x, place.Max.y}, {uv.Min.x, uv.Max.y}, tint}}};
}

float ParallelogramArea(Vec2 a, Vec2 b) {
    return std::abs(Cross(a, b));
}

Pixel Premultiplied(Color color, bool isAdditive) {
    const float alpha = Clamp01(color.A);
    const auto scaled = [alpha](float channel) {
        // The cast drops the fraction, so the added half makes it round: a full channel at alpha
        // 0.5 gives 127.5 + 0.5 = 128. The largest value, 255.5, still fits as 255.
        const float halfUp = Clamp01(channel) * alpha * 255 + 0.5f;
        // A tint of no number, which no byte holds, gives no colour.
        return std::isnan(halfUp) ? std::uint8_t{0} : static_cast<std::uint8_t>(halfUp);
    };
    // What covers nothing is only added, so both kinds of blending fit into one batch.
    return {scaled(color.R), scaled(color.G), scaled(color.B), scaled(isAdditive ? 0 : 1)};
}

} // namespace

void DrawList::Begin(IVec2 targetSize, const Camera* camera) {
    _camera = camera;
    _targetSize = targetSize;
    // Must be set before the setters below run, since they multiply by it.
    _worldToPixels = camera ? camera->WorldToScreenMatrix() : Mat4(1);
    _vertices.clear();
    _indices.clear();
    _batches.clear();
    SetTransform(Mat4(1));
    SetMaterial(nullptr);
    SetClip(std::nullopt);
}

void DrawList::SetTransform(const Mat4& localToWorld) {
    // Local points have no z, so the images of two axes and the origin are enough for `ToPixels`.
    _xAxis = _worldToPixels * localToWorld[0];
    _yAxis = _worldToPixels * localToWorld[1];
    _origin = _worldToPixels * localToWorld[3];
}

void DrawList::SetMaterial(const Material* material) {
    _material = material;
    _materialColor = material ? material->MainColor() : Color::White();
    // Stays null without a custom shader, so that materials which differ in colour alone can share
    // a batch.
    _state.Shading = material && material->CustomShader ? material : nullptr;
    _state.IsOpaque = material && material->Blend == BlendMode::Opaque;
}

void DrawList::SetClip(const std::optional<Rect>& clip) {
    _state.Clip.reset();
    if (!clip) return;
    const Vec2 from = _worldToPixels * Vec4(clip->Min, 0, 1);
    // A clip whose maximum lies below its minimum becomes empty here instead of being turned
    // round.
    const Vec2 to = _worldToPixels * Vec4(glm::max(clip->Min, clip->Max), 0, 1);
    const auto snap = [this](Vec2 point) {
        // A clip of no number leaves nothing to draw.
        if (glm::any(glm::isnan(point))) return Vec2(0);
        return glm::clamp(glm::round(point), Vec2(0), Vec2(_targetSize));
    };
    // Sorted again in pixels, since the matrix may flip an axis. On a target 800 wide, edges at
    // -3.4 and 100.6 snap to 0 and 101.
    _state.Clip = Rect{snap(glm::min(from, to)), snap(glm::max(from, to))};
}

float DrawList::PixelsPerUnit() const {
    // The root of the area that a unit square covers evens out unequal scales: right-angled axes
    // of 2 and 8 pixels give 4.
    return std::sqrt(ParallelogramArea(_xAxis, _yAxis));
}

Vec2 DrawList::PixelAcross(Vec2 along) const {
    // From the area that a stretch of the line and the step span on the target.
    const Vec2 direction = glm::normalize(along);
    // The area divided by this length is the distance in pixels that a sideways step of one unit
    // moves off the line, and the result is its inverse. With square axes of 50 pixels that is 50
    // / 2500 = 0.02 units.
    const float shownLength = glm::length(_xAxis * direction.x + _yAxis * direction.y);
    return -LeftOf(direction) * shownLength / ParallelogramArea(_xAxis, _yAxis);
}

void DrawList::AddTriangles(const Sprite* sprite, std::span<const Vertex> vertices,
                            std::span<const int> indices) {
    const auto isOutside = [&](int index) { return index < 0 || index >= std::ssize(vertices); };
    // Tested before `Shows`, so bad indices throw even when the shape is out of view.
    if (indices.size() % 3 != 0 || std::any_of(indices.begin(), indices.end(), isOutside)) {
        throw ArgumentOutOfRangeError("indices");
    }
    if (indices.empty() || !Shows(vertices)) return;

    if (sprite) {
        const auto& level = _atlas.Find(*sprite, Magnification(*sprite, vertices, indices));
        Append({level.Page.get(), level.UvOrigin, level.UvExtent}, vertices, indices);
    } else if (_material && (_material->CustomShader || _material->MainTexture())) {
        // A custom shader comes this way even if its material has no main texture, and the batch
        // then holds a null one.
        Append({_material->MainTexture().get(), _material->TextureOffset, _material->TextureScale},
               vertices, indices);
    } else {
        const auto& white = _atlas.White();
        // The zero extent puts every uv at the middle of the white patch, so the uvs given do not
        // matter and filtering keeps away from its edges.
        Append({white.Page.get(), white.UvOrigin + white.UvExtent / 2.0f, Vec2(0)}, vertices,
               indices);
    }
}

void DrawList::AddQuad(const Sprite* sprite, const Rect& place, Color tint, const Rect& uv) {
    AddTriangles(sprite, Corners(place, uv, tint), QuadIndices);
}

void DrawList::AddSliced(const Sprite& sprite, const Rect& place, Color tint, float unitsPerPixel) {
    const Vec2 low(sprite.Border.x, sprite.Border.y);
    const Vec2 high(sprite.Border.z, sprite.Border.w);
    // Both axes shrink alike, so that round corners stay round.
    float thickness = unitsPerPixel;
    for (const int axis : {0, 1}) {
        const float borders = low[axis] + high[axis];
        // Borders of 10 + 10 pixels in a place 5 units wide allow at most 5 / 20 = 0.25 units a
        // pixel. An axis without borders sets no limit, which also avoids dividing by 0.
        if (borders > 0) thickness = std::min(thickness, std::abs(place.Size()[axis]) / borders);
    }
    // The sign keeps the borders inside a place that is mirrored, with its maximum below its
    // minimum.
    const Vec2 inwards = glm::sign(place.Size()) * thickness;
    const Vec2 points[] = {place.Min, place.Min + low * inwards, place.Max - high * inwards,
                           place.Max};
    const Vec2 uvs[] = {Vec2(0), low / sprite.Size(), 1.0f - high / sprite.Size(), Vec2(1)};

    std::array<Vertex, 16> vertices;
    std::array<int, 9 * std::size(QuadIndices)> indices;
    auto nextIndex = indices.begin();
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            const int here = 4 * y + x;
            vertices[here] = {{points[x].x, points[y].y}, {uvs[x].x, uvs[y].y}, tint};
            // The last column and row of points begin no cell. That leaves 3 x 3 cells of six
            // indices, just the 54 that the array holds.
            if (x == 3 || y == 3) continue;
            const int corners[] = {here, here + 1, here + 5, here + 4};
            for (const int corner : QuadIndices) *nextIndex++ = corners[corner];
        }
    }
    AddTriangles(&sprite, vertices, indices);
}

void DrawList::AddCover(Texture& texture) {
    // Opaque for this one call, so that the texture replaces what is there instead of blending.
    // The material's colour and shader still apply.
    const bool wasOpaque = std::exchange(_state.IsOpaque, true);
    Append({&texture, Vec2(0), Vec2(1)},
           Corners({Vec2(0), Vec2(_targetSize)}, WholePicture, Color::White()), QuadIndices);
    _state.IsOpaque = wasOpaque;
}

bool DrawList::Shows(std::span<const Vertex> vertices) const {
    constexpr float far = std::numeric_limits<float>::infinity();
    // Starts inside out, so that the first point sets both ends.
    Rect bounds{Vec2(far), Vec2(-far)};
    float opacity = 0;
    for (const Vertex& vertex : vertices) {
        const Vec2 point = ToPixels(vertex.Position);
        // Also false for a point of no number.
        if (!glm::all(glm::lessThanEqual(glm::abs(point), Vec2(FarthestPixel)))) return false;
        bounds = {glm::min(bounds.Min, point), glm::max(bounds.Max, point)};
        opacity = std::max(opacity, vertex.Tint.A * _materialColor.A);
    }
    const Rect visible = _state.Clip.value_or(Rect{Vec2(0), Vec2(_targetSize)});
    const Vec2 overlap = glm::min(bounds.Max, visible.Max) - glm::max(bounds.Min, visible.Min);
    // A shape that just touches the edge has no overlap. Zero alpha hides a shape except under an
    // opaque material or a custom shader, which may still change the target.
    return overlap.x > 0 && overlap.y > 0 && (opacity > 0 || _state.IsOpaque || _state.Shading);
}

float DrawList::Magnification(const Sprite& sprite, std::span<const Vertex> vertices,
                              std::span<const int> indices) const {
    constexpr float sliver = 0.01f;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const Vertex& a = vertices[indices[i]];
        const Vertex& b = vertices[indices[i + 1]];
        const Vertex& c = vertices[indices[i + 2]];
        const float source =
            ParallelogramArea((b.Uv - a.Uv) * sprite.Size(), (c.Uv - a.Uv) * sprite.Size());
        const float shown = ParallelogramArea(b.Position - a.Position, c.Position - a.Position);
        // The first triangle with usable areas speaks for the whole shape. For a sprite of 100 x
        // 100 pixels on a quad of 2 x 2 units, at 50 pixels a unit, this is sqrt(4 / 10000) * 50 =
        // 1.
        if (source > sliver && shown > 0) return std::sqrt(shown / source) * PixelsPerUnit();
    }
    return 1;
}

void DrawList::Append(const Mapping& mapping, std::span<const Vertex> vertices,
                      std::span<const int> indices) {
    _state.MainTexture = mapping.Source;
    // Just the last batch is compared, as joining an earlier one would change the drawing order.
    if (_batches.empty() || _batches.back().State != _state) {
        _batches.push_back({_state, static_cast<std::uint32_t>(_indices.size())});
    }
    _batches.back().IndexCount += indices.size();

    const auto first = static_cast<std::uint32_t>(_vertices.size());
    // Shifts the shape's own indices to its place in the list: index 2 of a shape added after 8
    // vertices becomes 10.
    for (const int index : indices) _indices.push_back(first + index);

    const bool isAdditive = _material && _material->Blend == BlendMode::Additive;
    for (const Vertex& vertex : vertices) {
        _vertices.push_back({ToPixels(vertex.Position), mapping.Origin + vertex.Uv * mapping.Extent,
                             Premultiplied(vertex.Tint * _materialColor, isAdditive)});
    }
}

} // namespace ovelin::engine
