/*
 * Turns combined `MemberType` flags into the scene objects, positions and buttons of the in-game
 * menu. `GetObjects` makes the selection, and visibility, positions and buttons are all built on
 * its result, so a new member needs an entry in its table. `Require` looks the menu up in the
 * current world for callers that hold no reference to it.
 */
#include "match/screens/in_game/in_game_menu_view.h"

#include <array>
#include <numeric>
#include <utility>

#include "engine/core/error.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"

namespace ovelin::match {

InGameMenuView& InGameMenuView::Require() {
    auto* view = World::Current().GetScenes().FindComponent<InGameMenuView>();
    if (!view) throw InvalidOperationError("The in-game menu is not there");
    return *view;
}

Canvas& InGameMenuView::GetCanvas() const {
    return Object().RequireComponent<Canvas>();
}

void InGameMenuView::SetVisibility(MemberType members, bool isVisible) const {
    for (SceneObject* object : GetObjects(members)) object->SetActive(isVisible);
}

std::vector<SceneObject*> InGameMenuView::GetObjects(MemberType members) const {
    // The order of this table is the order of every result. All five handles are dereferenced,
    // whichever members are asked for, so each must be set.
    const std::array<std::pair<MemberType, SceneObject*>, 5> all{{
        {MemberType::AbilityPanel, &*AbilityPanel},
        {MemberType::RemainingMovesView, &_remainingMovesView->Object()},
        {MemberType::SocketHintButton, &SocketHintButton->Object()},
        {MemberType::UndoMoveButton, &UndoMoveButton->Object()},
        {MemberType::ModeButton, &ModeButton->Object()},
    }};
    std::vector<SceneObject*> objects;
    for (const auto& [member, object] : all) {
        // A member is chosen if adding its bit changes nothing. For `SocketHintButton |
        // UndoMoveButton`, which is 12, 12 | 4 stays 12 and is taken, while 12 | 16 gives 28 and
        // is left out.
        if ((members | member) == members) objects.push_back(object);
    }
    return objects;
}

std::vector<Vec2> InGameMenuView::GetAnchoredPositions(MemberType members) const {
    std::vector<Vec2> positions;
    for (SceneObject* object : GetObjects(members)) {
        const auto corners = RectTransform::Of(*object).WorldCorners();
        // The mean of the corners is the middle wherever the pivot lies: x values of 0, 0, 4 and 4
        // give 2. Depth is dropped.
        const Vec3 sum = std::accumulate(corners.begin(), corners.end(), Vec3(0));
        positions.emplace_back(sum / static_cast<float>(corners.size()));
    }
    return positions;
}

std::vector<Button*> InGameMenuView::GetButtons(MemberType members) const {
    std::vector<Button*> buttons;
    for (const SceneObject* object : GetObjects(members)) {
        // A member without a button is skipped, so the result can be shorter than that of
        // `GetObjects`, and their indices need not match.
        if (auto* button = object->GetComponentInChildren<Button>()) buttons.push_back(button);
    }
    return buttons;
}

void InGameMenuView::Fields(FieldList& fields) {
    fields.Add("AbilityPanel", AbilityPanel)
        .Add("RemainingMovesView", _remainingMovesView)
        .Add("SocketHintButton", SocketHintButton)
        .Add("UndoMoveButton", UndoMoveButton)
        .Add("ModeButton", ModeButton);
}

void InGameMenuView::CheckParts() const {
    // `GetCanvas` relies on this component.
    NeedComponent<Canvas>();
}

} // namespace ovelin::match
