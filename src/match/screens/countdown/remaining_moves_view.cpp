/*
 * Makes bullets from one template per cell type, puts them below the stack panel and keeps the
 * panel within its width. The countdown takes the bullet that `CreateBullet` returns and updates
 * it later, while `AddBullet` sets the look once and keeps nothing.
 */
#include "match/screens/countdown/remaining_moves_view.h"

#include "engine/core/error.h"
#include "engine/scene/object_template.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "match/screens/countdown/ui_bullet.h"

namespace ovelin::match {

UiBullet& RemainingMovesView::CreateBullet(rules::CellType cellType) const {
    // The template is looked up first, so an unknown cell type throws before the panel is shown.
    SceneObject& bullet =
        GetWorld().GetScenes().Instantiate(BulletTemplate(cellType), &*StackPanelTransform);
    StackPanelTransform->SetActive(true);
    return bullet.RequireComponent<UiBullet>();
}

void RemainingMovesView::AddBullet(rules::CellType cellType, bool isHint) {
    const UiBullet& bullet = CreateBullet(cellType);
    if (isHint) bullet.MakeHint();
    else bullet.MakeActive();
}

void RemainingMovesView::Fields(FieldList& fields) {
    fields.Add("Good", _good)
        .Add("Bad", _bad)
        .Add("PuzzleBlue", _puzzleBlue)
        .Add("PuzzleYellow", _puzzleYellow)
        .Add("PuzzleGreen", _puzzleGreen)
        .Add("LooseHighlightImage", LooseHighlightImage)
        .Add("StackPanelTransform", StackPanelTransform)
        .Add("MaxWidth", MaxWidth);
}

// `MaxWidth` is left out because it is a plain number with a default.
void RemainingMovesView::CheckParts() const {
    NeedFields({{_good, "Good"},
                {_bad, "Bad"},
                {_puzzleBlue, "PuzzleBlue"},
                {_puzzleYellow, "PuzzleYellow"},
                {_puzzleGreen, "PuzzleGreen"},
                {LooseHighlightImage, "LooseHighlightImage"},
                {StackPanelTransform, "StackPanelTransform"}});
}

void RemainingMovesView::OnLateFrame() {
    // Measured here and not on creation, so bullets added at any time count. A strip 900 wide with
    // a `MaxWidth` of 720 gets scale 0.8.
    const float width = RectTransform::Of(*StackPanelTransform).Size().x;
    if (width > MaxWidth) StackPanelTransform->GetTransform().SetLocalScale(Vec3(MaxWidth / width));
}

const ObjectTemplate& RemainingMovesView::BulletTemplate(rules::CellType cellType) const {
    switch (cellType) {
        case rules::CellType::Good: return *_good;
        case rules::CellType::Bad: return *_bad;
        case rules::CellType::PuzzleBlue: return *_puzzleBlue;
        case rules::CellType::PuzzleYellow: return *_puzzleYellow;
        case rules::CellType::PuzzleGreen: return *_puzzleGreen;
    }
    // Reached only by a value outside the enumerators above. A new cell type needs a field, a case
    // here and an entry in `Fields` and `CheckParts`.
    throw ArgumentOutOfRangeError("cellType");
}

} // namespace ovelin::match
