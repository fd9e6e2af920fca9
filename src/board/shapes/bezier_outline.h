#pragma once

#include "board/shapes/bezier_renderer_rebuild_listener.h"
#include "engine/render/meshes/line_renderer.h"
#include "engine/scene/scene_object.h"

namespace ovelin::board {

/// Lays a line along the shape of its object. The wide dark ones behind the sockets run together
/// into the bed that the board lies in.
class BezierOutline final : public Component, public IBezierRendererRebuildListener {
public:
    /// Its object lies on the shape's own, but for its depth.
    Handle<LineRenderer> Line;

    void OnRebuilded(std::span<const Vec3> vertices, MeshRenderer& /*fill*/) override {
        Line->Points.assign(vertices.begin(), vertices.end());
        Line->UseWorldSpace = false;
        Line->Loop = true;
    }

    void Fields(FieldList& fields) override { fields.Add("Line", Line); }
};

} // namespace ovelin::board
