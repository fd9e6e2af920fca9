/*
 * Turns a list of points into a band of triangles. `Draw` tidies the path and walks it; `Miter`
 * gives the sideways direction at each point, and `AddRib` lays four vertices across the line
 * there and ties them to the rib before. The ribs therefore have to be added in path order, after
 * the buffers are cleared.
 */
#include "engine/render/meshes/line_renderer.h"

#include <algorithm>

#include "engine/assets/math_codecs.h"
#include "engine/core/plane.h"

namespace ovelin::engine {
namespace {

/// From right to left: transparent, full, full, transparent.
constexpr int RibVertices = 4;
/// How many times its width a line may jut out at a sharp corner.
constexpr float MiterLimit = 2;

bool Coincide(Vec2 a, Vec2 b) {
    constexpr float tolerance = 1e-4f;
    return glm::distance(a, b) < tolerance;
}

/// Points to the left of a corner, as far as keeps both of its legs one unit away.
Vec2 Miter(Vec2 before, Vec2 corner, Vec2 after) {
    // At an open end the neighbour equals the corner, and the one leg there is serves for both
    // directions. At least one neighbour must differ from the corner.
    const Vec2 in = glm::normalize(before == corner ? after - corner : corner - before);
    const Vec2 out = after == corner ? in : glm::normalize(after - corner);
    // When the line turns straight back, `in + out` is nearly zero and has no direction to
    // normalise.
    const Vec2 middle = Coincide(in, -out) ? in : glm::normalize(in + out);
    // At a right angle the dot product is about 0.71, so the result is about 1.41 long. Sharper
    // corners stop at a length of 2.
    return LeftOf(middle) / std::max(glm::dot(middle, in), 1 / MiterLimit);
}

} // namespace

void LineRenderer::Draw(DrawList& list) {
    if (UseWorldSpace) list.SetTransform(Mat4(1));
    std::vector<Vec2> path(Points.begin(), Points.end());
    // Neighbours that coincide would make legs without a direction, and a total length of 0 to
    // divide by.
    path.erase(std::unique(path.begin(), path.end(), Coincide), path.end());
    if (path.size() < 2 || list.PixelsPerUnit() == 0) return;
    if (Loop && !Coincide(path.front(), path.back())) path.push_back(path.front());

    // A closed path has at least three entries, the first and last being the same place. The
    // neighbours at its ends therefore skip that duplicate: with five entries, rib 0 looks back to
    // entry 3 and rib 4 ahead to entry 1, which gives both the same miter.
    const bool isClosed = Coincide(path.front(), path.back());
    const std::size_t last = path.size() - 1;
    float length = 0;
    for (std::size_t i = 0; i < last; ++i) length += glm::distance(path[i], path[i + 1]);

    _vertices.clear();
    _indices.clear();
    float covered = 0;
    for (std::size_t i = 0; i <= last; ++i) {
        const Vec2 before = i > 0 ? path[i - 1] : path[isClosed ? last - 1 : 0];
        const Vec2 after = i < last ? path[i + 1] : path[isClosed ? 1 : last];
        AddRib(path[i], Miter(before, path[i], after), covered / length, 1 / list.PixelsPerUnit());
        covered += glm::distance(path[i], after);
    }
    list.AddTriangles(nullptr, _vertices, _indices);
}

void LineRenderer::AddRib(Vec2 point, Vec2 side, float along, float pixel) {
    const float width = Lerp(StartWidth, EndWidth, along) * WidthMultiplier;
    // A line thinner than a pixel grows fainter instead.
    const Color color = Lerp(StartColor, EndColor, along) * Color{.A = Clamp01(width / pixel)};
    // The fade is one pixel wide and centred on the true edge. With a width of 0.1 and a pixel of
    // 0.02, the full part reaches 0.04 to each side, the faded part 0.06, and `inset` is 0.1.
    // Below one pixel, `inner` is 0 and the two middle vertices meet.
    const float inner = std::max(width - pixel, 0.0f) / 2;
    const float outer = inner + pixel;
    const float inset = 0.5f - inner / std::max(width, pixel);

    const auto first = static_cast<int>(_vertices.size());
    _vertices.insert(_vertices.end(), {{point - side * outer, {along, 0}, color.WithAlpha(0)},
                                       {point - side * inner, {along, inset}, color},
                                       {point + side * inner, {along, 1 - inset}, color},
                                       {point + side * outer, {along, 1}, color.WithAlpha(0)}});
    // The first rib has none behind it to join.
    if (first == 0) return;
    for (int here = first; here < first + RibVertices - 1; ++here) {
        const int behind = here - RibVertices;
        // Two triangles for each of the three strips between neighbouring ribs; the first is 0, 4,
        // 5 and 5, 1, 0.
        _indices.insert(_indices.end(), {behind, here, here + 1, here + 1, behind + 1, behind});
    }
}

void LineRenderer::Fields(FieldList& fields) {
    Renderer::Fields(fields);
    fields.Add("Points", Points).Add("UseWorldSpace", UseWorldSpace).Add("Loop", Loop);
    fields.Add("StartWidth", StartWidth).Add("EndWidth", EndWidth);
    fields.Add("WidthMultiplier", WidthMultiplier);
    fields.Add("StartColor", StartColor).Add("EndColor", EndColor);
}

} // namespace ovelin::engine
