#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "tutorial/lesson_stage.h"
#include "tutorial/steps/train_action.h"

namespace ovelin::tutorial {

/// Steps that are played one after another, once in a match. No step begins while a move is being
/// shown, or the game is paused or over. One that fails is logged, and the next follows.
class MatchEventChain final : public Shared, public IDisposable {
public:
    MatchEventChain(std::vector<TrainActionFactory> actions, std::function<bool()> raiseCondition,
                    LessonStagePtr stage)
        : _actions(std::move(actions)),
          _raiseCondition(std::move(raiseCondition)),
          _stage(std::move(stage)) {}

    /// Whether it may start now.
    bool RaiseCondition() const { return _raiseCondition(); }
    bool IsPlaying() const { return _isPlaying; }
    bool IsCompleted() const { return _isCompleted; }

    Routine Perform();
    /// Ends the step that is running, and begins no other.
    void Dispose() override;

private:
    bool IsHeld() const;
    Routine PlayStep(TrainActionFactory createStep);
    void EndStep();

    std::vector<TrainActionFactory> _actions;
    std::function<bool()> _raiseCondition;
    LessonStagePtr _stage;

    std::shared_ptr<ITrainAction> _step;
    RoutineHandle _stepRoutine;
    bool _isPlaying = false;
    bool _isCompleted = false;
    bool _isDisposed = false;
};

using MatchEventChains = std::vector<std::shared_ptr<MatchEventChain>>;

} // namespace ovelin::tutorial
