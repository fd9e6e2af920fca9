#pragma once

#include "multiplayer/peers/tools/wait_token_source.h"

namespace ovelin::multiplayer {

/// Waits out its whole time-out, then takes for its result whatever the provider has by then.
template <class TResult>
class TimeoutWaitToken final : public WaitTokenSource<TResult> {
public:
    /// It may be asked more than once, and must then give the same answer.
    using ResultProvider = std::function<std::optional<TResult>()>;

    TimeoutWaitToken(float timeout, ResultProvider resultProvider)
        : WaitTokenSource<TResult>(timeout), _resultProvider(std::move(resultProvider)) {}

    void Tick() override {
        WaitTokenSource<TResult>::Tick();
        if (this->IsLocked()) return;
        if (auto result = _resultProvider()) this->Release(std::move(*result));
    }

private:
    ResultProvider _resultProvider;
};

} // namespace ovelin::multiplayer
