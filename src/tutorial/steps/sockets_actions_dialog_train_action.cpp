/*
 * Asks for a move and waits until one is made. `Execute` subscribes to completed actions, sets the
 * filters, shows the bubble and then checks a flag at the end of each frame. The event's handler
 * raises that flag, and it clears the allowed sockets at once, before the waiting loop goes on.
 */
#include "tutorial/steps/sockets_actions_dialog_train_action.h"

#include "rules/game/game_events.h"

namespace ovelin::tutorial {

SocketsActionsDialogTrainAction::SocketsActionsDialogTrainAction(
    LessonStagePtr stage, SocketIdsSelector sockets, foundation::AnchorPoint anchor,
    Margins margins, foundation::TextSelector text, ActionDialogOptions options)
    : _stage(std::move(stage)),
      _place{std::move(sockets), anchor, margins, options.DialogPosition},
      _text(std::move(text)),
      _options(std::move(options)) {}

Routine SocketsActionsDialogTrainAction::Execute() {
    constexpr float PauseAfterMove = 0.1f;

    // The handler holds a bare `this`, so the subscription must not outlive the step; `Dispose`
    // ends it if no move was completed.
    _subscription = _stage->GameEvents->ActionCompleted.Subscribe(
        [this](const auto&) { OnGameActionCompleted(); });
    _stage->TouchBlocker->SetAllowedSocketsFilter(_options.AllowedSocketsFilter);
    if (_options.ActionFilter)
        _stage->HighlightedActions->SetAvailableActionsFilter(_options.ActionFilter);

    const SocketSpeech speech(_stage, _place, foundation::RandomVoice(*_stage->Sounds));
    speech.Animate("talk");
    const auto bubble = speech.Say(_text, /*canBeClosed=*/false);

    while (!_isDone) WAIT(EndOfFrame());
    WAIT(Seconds(PauseAfterMove));
    bubble.Close();
}

void SocketsActionsDialogTrainAction::Dispose() {
    // Null if `Execute` never got as far as subscribing. After a completed move this is a second
    // call on the same subscription.
    if (_subscription) _subscription->Dispose();
}

void SocketsActionsDialogTrainAction::OnGameActionCompleted() {
    _isDone = true;
    _stage->TouchBlocker->ClearAllowedSockets();
    _subscription->Dispose();
}

} // namespace ovelin::tutorial
