#pragma once

#include <vector>

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "foundation/cameras/camera_swipe_controller.h"

namespace ovelin::campaign {

/// One page of a menu that is swiped through. Its object needs a `Canvas`.
class Table final : public Component, public foundation::IScreen {
public:
    void Fields(FieldList& fields) override { fields.Add("Toggle", Toggle); }
};

/// Sets its children, which are `Table`s, side by side in the world, and lets the player swipe the
/// camera along them.
class TablesContainer final : public Component {
public:
    Handle<engine::Camera> Camera;
    /// Stretched to lie under them all.
    Handle<Canvas> TableSurfaceCanvas;
    /// The gap between two tables, in canvas units.
    float Offset = 0;

    /// Lays the tables out, and gives them from left to right.
    std::vector<Handle<foundation::IScreen>> Align();

    void Fields(FieldList& fields) override;

private:
    void OnStart() override;
    RectTransform& FitToCamera(Canvas& canvas) const;
};

/// The canvas with the tables' toggles.
class TablesNavigator final : public Component {
public:
    void Show() const { Object().RequireComponent<Canvas>().SetEnabled(true); }
    void Hide() const { Object().RequireComponent<Canvas>().SetEnabled(false); }
};

} // namespace ovelin::campaign
