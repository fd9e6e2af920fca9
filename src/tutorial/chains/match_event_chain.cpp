#include "tutorial/chains/match_event_chain.h"

#include "foundation/async/enumerator_lock.h"
#include "foundation/async/global_runner.h"
#include "match/screens/pause/pause_button.h"
#include "rules/game/game.h"

namespace ovelin::tutorial {

Routine MatchEventChain::Perform() {
    _isPlaying = true;
    for (const TrainActionFactory& createStep : _actions) {
        // Hints can finish a game under a bubble. A lost one may yet be taken back.
        while (!_isDisposed && (IsHeld() || _stage->Game->IsOver())) WAIT(NextFrame());
        if (_isDisposed) break;
        _stepRoutine = foundation::StartCoroutineGlobal(PlayStep(createStep));
        // The step itself may have ended the match, before there was a handle to stop.
        if (!_isDisposed) WAIT(_stepRoutine);
        EndStep();
    }
    // A match that is left from its pause menu stays paused for good.
    while (!_isDisposed && IsHeld()) WAIT(NextFrame());
    _isCompleted = true;
    _isPlaying = false;
}

void MatchEventChain::Dispose() {
    _isDisposed = true;
    EndStep();
}

bool MatchEventChain::IsHeld() const {
    return _stage->AnimationLock->IsTaken() || _stage->PauseButton->IsPaused();
}

Routine MatchEventChain::PlayStep(TrainActionFactory createStep) {
    const std::shared_ptr<ITrainAction> step = createStep();
    _step = step;
    WAIT(step->Execute());
}

void MatchEventChain::EndStep() {
    _stepRoutine.Stop();
    if (const auto step = std::exchange(_step, nullptr)) step->Dispose();
}

} // namespace ovelin::tutorial
