#pragma once

#include "board/shapes/bezier_renderer_rebuild_listener.h"
#include "engine/scene/component.h"

namespace ovelin::board {

class SocketView;

/// Makes the shape of its object a socket. It keeps the outline, the collider and the highlight's
/// mesh of the child "Socket View" in step with the shape, and adds whatever of them is missing.
class BezierSocket final : public Component, public IBezierRendererRebuildListener {
public:
    SocketView& View() const { return *_view; }

    void OnRebuilded(std::span<const Vec3> vertices, MeshRenderer& fill) override;
    void Validate() const override;

protected:
    void OnCreate() override;

private:
    SocketView& FindOrAddView();

    Handle<SocketView> _view;
};

} // namespace ovelin::board
