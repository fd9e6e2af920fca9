#pragma once

#include "multiplayer/peers/tools/wait_token_source.h"

namespace ovelin::multiplayer {

/// Follows another token: it is released with that one's converted result, or cancelled when that
/// one unlocks without any.
template <class TDependency, class TResult>
class AutoContinuationWaitTokenSource final : public WaitTokenSource<TResult> {
public:
    using Converter = std::function<TResult(const TDependency&)>;

    AutoContinuationWaitTokenSource(float timeout, WaitTokenSourcePtr<TDependency> dependency,
                                    Converter converter)
        : WaitTokenSource<TResult>(timeout),
          _dependency(std::move(dependency)),
          _converter(std::move(converter)) {}

    void Tick() override {
        _dependency->Tick();
        WaitTokenSource<TResult>::Tick();
        if (_dependency->IsLocked()) return;
        if (const auto& result = _dependency->GetResult()) this->Release(_converter(*result));
        else this->Cancel();
    }

private:
    WaitTokenSourcePtr<TDependency> _dependency;
    Converter _converter;
};

/// Is released once another token has a result and a second value has been given. Failing either,
/// it unlocks only by its own time-out.
template <class TDependency1, class TDependency2, class TResult>
class SemiAutoContinuationWaitTokenSource final : public WaitTokenSource<TResult> {
public:
    using Converter = std::function<TResult(const TDependency1&, const TDependency2&)>;

    SemiAutoContinuationWaitTokenSource(float timeout, WaitTokenSourcePtr<TDependency1> dependency,
                                        Converter converter)
        : WaitTokenSource<TResult>(timeout),
          _dependency(std::move(dependency)),
          _converter(std::move(converter)) {}

    /// Gives the second value, which the next tick sees.
    void SetParameter(TDependency2 parameter) { _parameter = std::move(parameter); }

    void Tick() override {
        _dependency->Tick();
        WaitTokenSource<TResult>::Tick();
        if (_dependency->HasResult() && _parameter) {
            this->Release(_converter(*_dependency->GetResult(), *_parameter));
        }
    }

private:
    WaitTokenSourcePtr<TDependency1> _dependency;
    Converter _converter;
    std::optional<TDependency2> _parameter;
};

} // namespace ovelin::multiplayer
