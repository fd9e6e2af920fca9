#include "foundation/popups/popup_container.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"

namespace ovelin::foundation {
namespace {

bool HasOverlayScreen(SceneObject& parent) {
    return std::ranges::any_of(parent.GetComponentsInChildren<Canvas>(), [](const Canvas* canvas) {
        return canvas->IsShown() && canvas->Mode() == CanvasMode::Overlay;
    });
}

} // namespace

PopupContainer& PopupContainer::Around(SceneObject& view, const ViewData& viewData) {
    // Any other canvas may be hidden or destroyed before the popup has been answered.
    SceneObject* host = viewData.Parent.Get();
    SceneObject& frame = view.GetWorld().GetScenes().Instantiate(TemplateName, host);
    auto& canvas = frame.RequireComponent<Canvas>();
    canvas.SetCamera(viewData.Camera.Get());
    // Nothing that a camera draws can cover an overlay.
    if (host && HasOverlayScreen(*host)) canvas.SetMode(CanvasMode::Overlay);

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
