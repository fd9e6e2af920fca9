/*
 * Shows a rig as a renderer in the world, advancing it whether or not it is visible.
 */
#include "engine/skeleton/rig_renderer.h"

#include "engine/core/context.h"
#include "engine/scene/scene_object.h"
#include "engine/skeleton/rig_drawing.h"
#include "engine/ui/canvas.h"

namespace ovelin::engine {

Rect RigRenderer::WorldBounds() {
    const Mat4& toWorld = GetTransform().LocalToWorld();
    // The placement takes columns 0, 1 and 3, which are the x axis, the y axis and the
    // translation, so depth plays no part in the box.
    return BoundsOf(GetRig(), {Vec2(toWorld[0]), Vec2(toWorld[1]), Vec2(toWorld[3])});
}

bool RigRenderer::IsSeenBy(const Camera* camera) const {
    const auto* canvas = Object().GetComponentInParent<Canvas>();
    // A null camera stands for the overlay's own drawing.
    if (canvas && canvas->Mode() == CanvasMode::Overlay) return !camera && canvas->IsShown();
    return Renderer::IsSeenBy(camera);
}

void RigRenderer::Draw(DrawList& list) {
    if (IsVisible) DrawRig(GetRig(), UnitLength(), Color::White(), list);
}

void RigRenderer::Fields(FieldList& fields) {
    Renderer::Fields(fields);
    RigFields(fields);
    fields.Add("IsVisible", IsVisible);
}

void RigRenderer::OnAnimate() {
    GetRig().Advance(DeltaTime());
}

} // namespace ovelin::engine
