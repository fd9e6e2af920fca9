#pragma once

#include <functional>
#include <memory>

#include "engine/core/disposable.h"
#include "engine/core/routines/routine.h"

namespace ovelin::tutorial {

/// One step of a lesson. It is made when its chain reaches it, and executed once.
class ITrainAction : public Shared, public IDisposable {
public:
    virtual Routine Execute() = 0;
    /// Called when the step has ended, also if it failed or its match ended first.
    void Dispose() override {}
};

using TrainActionFactory = std::function<std::shared_ptr<ITrainAction>()>;

} // namespace ovelin::tutorial
