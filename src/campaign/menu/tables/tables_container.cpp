/*
 * Lays the child tables out in a row and gives the camera a swipe controller that starts at the
 * first of them. Align fits each canvas to the camera before it reads the size, since the
 * positions depend on it.
 */
#include "campaign/menu/tables/tables_container.h"

namespace ovelin::campaign {

std::vector<Handle<foundation::IScreen>> TablesContainer::Align() {
    std::vector<Handle<foundation::IScreen>> tables;
    float totalWidth = 0;
    for (const auto& child : Object().Children()) {
        RectTransform& rect = FitToCamera(child->RequireComponent<Canvas>());
        const float pitch = rect.Size().x + Offset;
        // The pitch is in canvas units and the scale turns it into the parent's: with a width of
        // 1000, an Offset of 100 and a scale of 0.01, the third table lies at 1100 * 2 * 0.01 =
        // 22.
        const float x =
            pitch * static_cast<float>(tables.size()) * child->GetTransform().LocalScale().x;
        rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
        totalWidth += pitch;

        auto& table = child->RequireComponent<Table>();
        table.LeftTop = Vec3(rect.AnchoredPosition(), 0);
        tables.emplace_back(table);
    }
    FitToCamera(*TableSurfaceCanvas).SetSize(0, 2 * totalWidth);
    return tables;
}

void TablesContainer::Fields(FieldList& fields) {
    fields.Add("Camera", Camera).Add("TableSurfaceCanvas", TableSurfaceCanvas);
    fields.Add("Offset", Offset);
}

void TablesContainer::OnStart() {
    const auto tables = Align();
    // Without tables there is no front() to start from.
    if (tables.empty()) return;
    Camera->Object().AddComponent<foundation::CameraSwipeController>().SetScreens(tables,
                                                                                  tables.front());
}

RectTransform& TablesContainer::FitToCamera(Canvas& canvas) const {
    // It takes the size of the camera's view, and then stays behind when the camera moves.
    canvas.SetCamera(Camera.Get());
    canvas.SetMode(CanvasMode::Camera);
    canvas.SetMode(CanvasMode::World);
    return canvas.GetRect();
}

} // namespace ovelin::campaign
