#pragma once

#include <optional>

#include "board/touch/highlighted_actions.h"
#include "board/touch/train_socket_touch_blocker.h"
#include "tutorial/steps/socket_speech.h"
#include "tutorial/steps/train_action.h"

namespace ovelin::tutorial {

/// Both filters stay in force after their step.
struct ActionDialogOptions {
    /// The moves that the player may make. Without one, an earlier filter stays.
    board::TrainHighlightedActions::Filter ActionFilter{};
    /// The sockets that the player may touch. Without one, all of them.
    board::TrainSocketTouchBlocker::Filter AllowedSocketsFilter{};
    /// The bubble's target in the world, if not the middle of the sockets.
    std::optional<Vec2> DialogPosition{};
};

/// Asks for a move, in a bubble that stays until any action has been completed.
class SocketsActionsDialogTrainAction final : public ITrainAction {
public:
    SocketsActionsDialogTrainAction(LessonStagePtr stage, SocketIdsSelector sockets,
                                    foundation::AnchorPoint anchor, Margins margins,
                                    foundation::TextSelector text, ActionDialogOptions options);

    Routine Execute() override;
    void Dispose() override;

private:
    void OnGameActionCompleted();

    LessonStagePtr _stage;
    BubblePlace _place;
    foundation::TextSelector _text;
    ActionDialogOptions _options;
    DisposablePtr _subscription;
    bool _isDone = false;
};

} // namespace ovelin::tutorial
