#include "tutorial/chains/match_event_chain.h"

#include "foundation/async/enumerator_lock.h"
#include "foundation/async/global_runner.h"
#include "match/screens/pause/pause_button.h"

namespace ovelin::tutorial {

Routine MatchEventChain::Perform() {
    _isPlaying = true;
    for (const TrainActionFactory& createStep : _actions) {
        WAIT(WaitWhileHeld());
        if (_isDisposed) break;
        _stepRoutine = foundation::StartCoroutineGlobal(PlayStep(createStep));
        // The step itself may have ended the match, before there was a handle to stop.
        if (!_isDisposed) WAIT(_stepRoutine);
        EndStep();
    }
    WAIT(WaitWhileHeld());
    _isCompleted = true;
    _isPlaying = false;
}

void MatchEventChain::Dispose() {
    _isDisposed = true;
    EndStep();
}

Routine MatchEventChain::WaitWhileHeld() const {
    // A match that is left from its pause menu stays paused for good.
    while (!_isDisposed && (_stage->AnimationLock->IsTaken() || _stage->PauseButton->IsPaused()))
        WAIT(NextFrame());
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
