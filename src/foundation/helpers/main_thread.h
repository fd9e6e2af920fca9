#pragma once

#include <memory>
#include <utility>

#include "engine/scene/component.h"
#include "foundation/async/invoke_pump.h"

namespace ovelin::foundation {

/// Runs, once a frame, the actions that other threads hand to the main thread. A world has one.
///
/// Other threads have no current world in which to find it, so they are given this component or
/// its pump; `Call` and `Pump` are all that they may use of it.
class MainThread final : public Component {
public:
    const std::shared_ptr<InvokePump>& Pump() const { return _pump; }

    void Call(InvokePump::Action action) const { _pump->BeginInvoke(std::move(action)); }

    template <class Action, class Argument>
    void Call(Action action, Argument argument) const {
        Call([action = std::move(action), argument = std::move(argument)] { action(argument); });
    }

private:
    void OnCreate() override;
    void OnFrame() override { _pump->Update(); }
    void OnDestroy() override { _pump->Close(); }

    const std::shared_ptr<InvokePump> _pump = std::make_shared<InvokePump>();
};

} // namespace ovelin::foundation
