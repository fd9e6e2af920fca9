#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/skeleton/rig_host.h"

namespace ovelin::cellviews {

/// Keeps a rig alive between its actions: random idle animations, with a short pause after each.
/// The loop runs on the application-wide runner, and ends when the rig or the owner is destroyed.
class Idle final : public Shared {
public:
    /// Plays the animations whose names contain `selector`. Each loop begins with the routine that
    /// `beforeStart` gives, if there is such a function.
    Idle(RigHost& host, SceneObject& owner, std::function<Routine()> beforeStart = {},
         std::string_view selector = "idle", int track = 0);

    /// While a loop runs, this only calls off a pending `Stop`.
    /// A routine that is given here takes the place of the usual one.
    void Start(Routine beforeStart = {});
    /// Does not interrupt the animation that is playing, but no other follows it.
    void Stop() { _idleStopRequested = true; }

private:
    Routine IdleLoop(Routine beforeStart);
    bool MustEnd() const { return _idleStopRequested || !_owner || !_host; }

    Handle<RigHost> _host;
    Handle<SceneObject> _owner;
    std::function<Routine()> _beforeStart;
    int _track;
    std::vector<RigAnimationPtr> _idleAnimations;
    bool _idleStopRequested = false;
    bool _isIdling = false;
};

} // namespace ovelin::cellviews
