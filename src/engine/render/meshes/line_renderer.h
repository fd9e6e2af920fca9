#pragma once

#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

namespace ovelin::engine {

/// A band with smooth edges along a list of points. The material's texture is stretched once along
/// it: u runs from 0 to 1 with the length, and v from 0 on its right to 1 on its left.
class LineRenderer final : public Renderer {
public:
    std::vector<Vec3> Points;
    /// Whether `Points` are in the world, or else in the object's own space.
    bool UseWorldSpace = true;
    /// Joins the last point to the first. A line that ends where it begins is joined anyway.
    bool Loop = false;

    /// In the same space as the points.
    float StartWidth = 0.1f;
    float EndWidth = 0.1f;
    float WidthMultiplier = 1;
    Color StartColor;
    Color EndColor;

    void SetWidth(float width) { StartWidth = EndWidth = width; }

    void Draw(DrawList& list) override;
    void Fields(FieldList& fields) override;

private:
    void AddRib(Vec2 point, Vec2 side, float along, float pixel);

    std::vector<Vertex> _vertices;
    std::vector<int> _indices;
};

} // namespace ovelin::engine
