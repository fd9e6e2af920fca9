#pragma once

#include <memory>
#include <utility>

#include "foundation/screens/screen_navigator.h"
#include "foundation/screens/view_model.h"
#include "match/screens/instructions/instructions_view.h"

namespace ovelin::match {

/// Explains a goal or a move in one picture, over the dimmed board.
class InstructionsMenu final : public foundation::ViewModel<InstructionsView> {
public:
    InstructionsMenu(const std::shared_ptr<const foundation::ViewData>& viewData,
                     const std::shared_ptr<foundation::ScreenNavigator>& navigator)
        : ViewModel(viewData), _navigator(navigator) {}

    /// Both wait for the view first.
    Routine ShowGoalInstruction(rules::GameGoal goal);
    Routine ShowMechanicInstruction(InstructionsView::MechanicsInstruction instruction);

    /// Slides the panel out and then goes back, once however often it is asked to.
    Routine NavigateBack();
    bool IsClosed() const { return _isClosed; }

    bool NeedCurtain() const override { return true; }

private:
    void AttachToView() override;
    Routine AwaitView();

    // The navigator owns its screens.
    std::weak_ptr<foundation::ScreenNavigator> _navigator;
    bool _isClosing = false;
    bool _isClosed = false;
};

} // namespace ovelin::match
