/*
 * Builds one score plate from a resource template and gives it a player's cell as its icon. Load
 * aligns the instance and ties its end to the caller's lifetime, and AddIcon then needs a plate
 * whose icon placeholder is filled.
 */
#include "match/screens/score/score_item_view.h"

#include "cellviews/cell_view_factory.h"
#include "engine/ui/rect_transform.h"
#include "foundation/async/composite_disposable.h"
#include "foundation/helpers/layer.h"
#include "foundation/helpers/scene_object_creation.h"

namespace ovelin::match {
namespace {

constexpr int IconOrderRaise = 20;
constexpr float IconScale = 35;

} // namespace

ScoreItemView& ScoreItemView::Load(const std::string& templateName, SceneObject& parent, Vec2 pivot,
                                   foundation::CompositeDisposable& lifetime) {
    SceneObject& object =
        foundation::SceneObjectCreation::CreateFromResource(templateName, &parent);
    // The handle is tested because the scene may have destroyed the plate before the lifetime
    // ends.
    lifetime.Add([item = Handle(object)] {
        if (item) item->Destroy();
    });
    RectTransform& rect = RectTransform::Of(object);
    rect.SetPivot(pivot);
    // With no offset, the pivot alone decides how the plate lies: with {1, 1} its upper right
    // corner sits on the anchor.
    rect.SetAnchoredPosition(Vec2(0));
    object.GetTransform().SetLocalScale(Vec3(1));
    return object.RequireComponent<ScoreItemView>();
}

void ScoreItemView::AddIcon(cellviews::CellViewFactory& cellViewFactory, int playerId) const {
    const auto icon = cellViewFactory.CreateBasicCellView(playerId, *IconPlaceHodler, Vec3(0));
    icon->Object().Layer = foundation::Layer::Interface;
    icon->IncrementOrderInLayer(IconOrderRaise);
    icon->GetTransform().SetLocalScale(Vec3(IconScale));
}

void ScoreItemView::Fields(FieldList& fields) {
    fields.Add("IconPlaceHodler", IconPlaceHodler).Add("ScoreLabel", ScoreLabel);
    fields.Add("InventoryPlaceHolder", InventoryPlaceHolder);
}

} // namespace ovelin::match
