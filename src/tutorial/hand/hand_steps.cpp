/*
 * Carries out the steps that move the tutorial hand: it appears, slides until an action starts, or
 * taps until the socket has been touched. Socket centres are read once, in the constructors, so a
 * step does not follow a socket that moves later.
 */
#include "tutorial/hand/hand_steps.h"

#include "match/screens/pause/pause_button.h"
#include "rules/game/game_events.h"

namespace ovelin::tutorial {

AppearAction::AppearAction(const LessonStagePtr& stage, std::shared_ptr<TrainHand> trainHand,
                           int socketId)
    : _trainHand(std::move(trainHand)), _pointToTouch(stage->CenterOf(socketId)) {}

// The centres are read through _stage because the parameter has been moved from by then. This
// relies on _stage being declared before both points.
SlideToMoveTrainAction::SlideToMoveTrainAction(LessonStagePtr stage,
                                               std::shared_ptr<TrainHand> trainHand,
                                               int sourceSocketId, int targetSocketId)
    : _stage(std::move(stage)),
      _trainHand(std::move(trainHand)),
      _sourcePoint(_stage->CenterOf(sourceSocketId)),
      _targetPoint(_stage->CenterOf(targetSocketId)) {}

Routine SlideToMoveTrainAction::Execute() {
    // Subscribing before the first slide catches an action that starts during it. The flag is read
    // only between slides.
    _subscription = _stage->GameEvents->ActionStarted.Subscribe(
        [this](const auto&) { _hasActionStarted = true; });
    while (!_hasActionStarted) {
        WAIT(_trainHand->AppearIn(_sourcePoint));
        WAIT(_trainHand->MoveTo(_targetPoint));
        WAIT(_trainHand->Disappear());
    }
    _subscription->Dispose();
}

void SlideToMoveTrainAction::Dispose() {
    if (_subscription) _subscription->Dispose();
}

TouchTrainAction::TouchTrainAction(LessonStagePtr stage, std::shared_ptr<TrainHand> trainHand,
                                   int socketId, board::TouchType touchType)
    : _stage(std::move(stage)),
      _trainHand(std::move(trainHand)),
      _socketIdToTouch(socketId),
      _touchType(touchType),
      _pointToTouch(_stage->CenterOf(socketId)) {}

Routine TouchTrainAction::Execute() {
    constexpr float PauseBetweenTaps = 1.5f;

    WAIT(_trainHand->MoveTo(_pointToTouch));
    while (!IsFinished()) {
        WAIT(WaitWhilePaused());
        WAIT(_trainHand->Tap());
        WAIT(WaitWhilePaused());
        // A touch during the tap skips the pause, while one that comes just after this test is
        // noticed up to 1.5 seconds later.
        if (!IsFinished()) WAIT(Seconds(PauseBetweenTaps));
    }
    _stage->TouchBlocker->ClearAllowedSockets();
}

bool TouchTrainAction::IsFinished() const {
    return _isDisposed || _stage->TouchBlocker->IsTouched(_socketIdToTouch, _touchType);
}

Routine TouchTrainAction::WaitWhilePaused() const {
    while (_stage->PauseButton->IsPaused()) WAIT(NextFrame());
}

} // namespace ovelin::tutorial
