#pragma once

#include <memory>

#include "board/touch/train_socket_touch_blocker.h"
#include "tutorial/hand/train_hand.h"
#include "tutorial/lesson_stage.h"
#include "tutorial/steps/train_action.h"

namespace ovelin::tutorial {

/// Brings the hand up over a socket.
class AppearAction final : public ITrainAction {
public:
    AppearAction(const LessonStagePtr& stage, std::shared_ptr<TrainHand> trainHand, int socketId);

    Routine Execute() override { return _trainHand->AppearIn(_pointToTouch); }

private:
    std::shared_ptr<TrainHand> _trainHand;
    Vec3 _pointToTouch;
};

class DisappearAction final : public ITrainAction {
public:
    explicit DisappearAction(std::shared_ptr<TrainHand> trainHand)
        : _trainHand(std::move(trainHand)) {}

    Routine Execute() override { return _trainHand->Disappear(); }

private:
    std::shared_ptr<TrainHand> _trainHand;
};

/// Slides the hand from one socket to another, again and again. When any action starts, the slide
/// that is under way is the last.
class SlideToMoveTrainAction final : public ITrainAction {
public:
    SlideToMoveTrainAction(LessonStagePtr stage, std::shared_ptr<TrainHand> trainHand,
                           int sourceSocketId, int targetSocketId);

    Routine Execute() override;
    void Dispose() override;

private:
    LessonStagePtr _stage;
    std::shared_ptr<TrainHand> _trainHand;
    Vec3 _sourcePoint;
    Vec3 _targetPoint;
    DisposablePtr _subscription;
    bool _hasActionStarted = false;
};

/// Moves the hand to a socket and taps it, until the player has touched it too.
class TouchTrainAction final : public ITrainAction {
public:
    TouchTrainAction(LessonStagePtr stage, std::shared_ptr<TrainHand> trainHand, int socketId,
                     board::TouchType touchType);

    Routine Execute() override;
    void Dispose() override { _isDisposed = true; }

private:
    bool IsFinished() const;
    Routine WaitWhilePaused() const;

    LessonStagePtr _stage;
    std::shared_ptr<TrainHand> _trainHand;
    int _socketIdToTouch;
    board::TouchType _touchType;
    Vec3 _pointToTouch;
    bool _isDisposed = false;
};

} // namespace ovelin::tutorial
