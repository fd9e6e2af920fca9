#pragma once

#include "match/screens/in_game/in_game_menu_dialog.h"
#include "tutorial/lesson_stage.h"
#include "tutorial/steps/train_action.h"

namespace ovelin::tutorial {

/// Explains one member of the in-game menu. It leaves the board locked or open as it is.
class ShowInGameMenuDialogTrainAction final : public ITrainAction {
public:
    ShowInGameMenuDialogTrainAction(const LessonStagePtr& stage,
                                    match::InGameMenuDialog::Settings settings)
        : _dialog(std::make_shared<match::InGameMenuDialog>(std::move(settings), stage->Sounds,
                                                            stage->Localization)) {}

    Routine Execute() override { return _dialog->Execute(); }
    void Close() { _dialog->Close(); }

private:
    std::shared_ptr<match::InGameMenuDialog> _dialog;
};

} // namespace ovelin::tutorial
