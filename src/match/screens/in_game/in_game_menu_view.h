#pragma once

#include <vector>

#include "engine/ui/canvas.h"
#include "match/screens/countdown/remaining_moves_view.h"
#include "match/screens/in_game/hint_lamp.h"
#include "match/screens/in_game/mode_button.h"

namespace ovelin::match {

/// The controls round the board.
class InGameMenuView final : public Component, public IMatchProcessView {
public:
    void CheckParts() const override;
    /// The members that a lesson can hide or point at. They combine with `|`.
    enum class MemberType {
        AbilityPanel = 1,
        RemainingMovesView = 2,
        SocketHintButton = 4,
        UndoMoveButton = 8,
        ModeButton = 16,
    };

    Handle<SceneObject> AbilityPanel;
    Handle<HintButton> SocketHintButton;
    Handle<Button> UndoMoveButton;
    Handle<match::ModeButton> ModeButton;

    /// The one in the scene. Throws `InvalidOperationError` while the match shows none.
    static InGameMenuView& Require();

    Canvas& GetCanvas() const;
    match::RemainingMovesView& RemainingMovesView() const override { return *_remainingMovesView; }

    void SetVisibility(MemberType members, bool isVisible) const;
    /// These three keep the order of `MemberType`.
    std::vector<SceneObject*> GetObjects(MemberType members) const;
    /// The middle of each member in the world.
    std::vector<Vec2> GetAnchoredPositions(MemberType members) const;
    /// The first button of each member that has one.
    std::vector<Button*> GetButtons(MemberType members) const;

    void Fields(FieldList& fields) override;

private:
    Handle<match::RemainingMovesView> _remainingMovesView;
};

constexpr InGameMenuView::MemberType operator|(InGameMenuView::MemberType left,
                                               InGameMenuView::MemberType right) {
    return static_cast<InGameMenuView::MemberType>(static_cast<int>(left) |
                                                   static_cast<int>(right));
}

} // namespace ovelin::match
