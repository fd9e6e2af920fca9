#include "foundation/popups/popup_container.h"

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"

namespace ovelin::foundation {
namespace {

SceneObject* FindHost(const SceneObject& view, SceneObject* parent) {
    if (parent && parent->GetComponent<Canvas>()) return parent;
    for (const Canvas* canvas : view.GetWorld().GetScenes().FindComponents<Canvas>()) {
        const bool isOnScreen = canvas->IsShown() && canvas->Mode() != CanvasMode::World;
        if (isOnScreen && canvas->IsRoot() && &canvas->Object() != &view) return &canvas->Object();
    }
    return parent;
}

} // namespace

PopupContainer& PopupContainer::Around(SceneObject& view, const ViewData& viewData) {
    SceneObject& frame = view.GetWorld().GetScenes().Instantiate(
        TemplateName, FindHost(view, viewData.Parent.Get()));
    frame.RequireComponent<Canvas>().SetCamera(viewData.Camera.Get());
    auto& container = frame.RequireComponent<PopupContainer>();
    container.Hold(view);
    return container;
}

void PopupContainer::Hold(SceneObject& view) const {
    PopupContentPlaceHodler->SetSize(RectTransform::Of(view).Size());
    view.SetParent(&PopupContentPlaceHodler->Object(), Keep::LocalPlacement);
    view.GetTransform().SetLocalScale(Vec3(1));
    view.GetTransform().SetLocalPosition(Vec3(0));
}

} // namespace ovelin::foundation
