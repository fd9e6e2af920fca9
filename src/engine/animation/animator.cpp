/*
 * Runs a state machine whose states may each play a clip. Every animation step enters the first
 * state if none has been entered, takes at most one due transition, then advances the playback.
 * Play and the transitions both go through Enter, which changes the state index and the playback
 * together. Validate reports transitions with unknown states or flags as data errors, before a
 * step could fail on them.
 */
#include "engine/animation/animator.h"

#include <algorithm>

#include "engine/core/context.h"
#include "engine/core/error.h"

namespace ovelin::engine {
namespace {

std::string Lacks(std::string_view kind, std::string_view name) {
    return fmt::format("the animator has no {} \"{}\"", kind, name);
}

} // namespace

bool Animator::GetFlag(std::string_view flag) const {
    RequireFlag(flag);
    return _raisedFlags.contains(flag);
}

void Animator::SetFlag(std::string_view flag, bool value) {
    RequireFlag(flag);
    // Lookups take the view through `std::less<>`, but erasing by a view came to `std::set` only
    // with C++23, hence the string.
    if (value) _raisedFlags.emplace(flag);
    else _raisedFlags.erase(std::string(flag));
}

// A blend time of 0 makes the new clip show at full weight from its first step. Naming the current
// state starts it again.
void Animator::Play(std::string_view state, float normalizedTime) {
    Enter(state, normalizedTime, 0);
}

// The old playback stays until the next OnAnimate, which sees `_hasEntered` false and enters the
// first state from its beginning.
void Animator::Rebind() {
    _raisedFlags.clear();
    _state = 0;
    _hasEntered = false;
}

void Animator::Fields(FieldList& fields) {
    fields.Add("Flags", _flags).Add("States", _states).Add("Transitions", _transitions);
}

void Animator::Validate() const {
    if (_states.empty()) throw DataError("an animator needs a state");
    for (const auto& [from, to, flag, is, blend] : _transitions) {
        if (!from.empty() && !HasState(from)) throw DataError(Lacks("state", from));
        if (!HasState(to)) throw DataError(Lacks("state", to));
        if (!flag.empty() && !HasFlag(flag)) throw DataError(Lacks("flag", flag));
    }
}

void Animator::NeedFlags(std::initializer_list<std::string_view> flags) const {
    for (const std::string_view flag : flags) {
        if (!HasFlag(flag)) throw DataError(Lacks("flag", flag));
    }
}

void Animator::NeedStates(std::initializer_list<std::string_view> states) const {
    for (const std::string_view state : states) {
        if (!HasState(state)) throw DataError(Lacks("state", state));
    }
}

void Animator::OnAnimate() {
    // This comes before the transitions, so a flag raised before the first step can already lead
    // out of the first state in that step.
    if (!_hasEntered) Play(CurrentState());

    // The first due transition wins, so their order in the list is their priority. A chain from
    // one state through a second to a third takes two steps.
    const auto due = std::ranges::find_if(
        _transitions, [this](const Transition& transition) { return IsDue(transition); });
    if (due != _transitions.end()) Enter(due->To, 0, due->Blend);

    // A copy: what the clip activates may change the state.
    if (const auto playback = _playback) playback->Advance(DeltaTime());
}

bool Animator::HasState(std::string_view name) const {
    return std::ranges::find(_states, name, &State::Name) != _states.end();
}

bool Animator::HasFlag(std::string_view name) const {
    return std::ranges::find(_flags, name) != _flags.end();
}

// Runtime callers get the object's path in the message, unlike the DataError of the Need methods.
void Animator::RequireFlag(std::string_view name) const {
    if (!HasFlag(name)) throw InvalidOperationError(Object().Path() + ": " + Lacks("flag", name));
}

bool Animator::IsDue(const Transition& transition) const {
    // Without the exception for `To`, a raised flag would enter the same state anew in every step.
    // A transition that names its own target in `From` is not excepted and does restart it.
    const bool leavesFromHere = transition.From.empty() ? transition.To != CurrentState()
                                                        : transition.From == CurrentState();
    if (!leavesFromHere) return false;
    // A state without a clip has no playback and counts as ended at once. As this is asked before
    // the step's Advance, a clip's last pose is applied one step before the state is left.
    if (transition.Flag.empty()) return !_playback || _playback->HasReachedEnd();
    return _raisedFlags.contains(transition.Flag) == transition.Is;
}

void Animator::Enter(std::string_view name, float normalizedTime, float blendTime) {
    const auto state = std::ranges::find(_states, name, &State::Name);
    // Thrown before anything changes, so an unknown name leaves the current state playing.
    if (state == _states.end()) {
        throw InvalidOperationError(Object().Path() + ": " + Lacks("state", name));
    }
    _state = state - _states.begin();
    _hasEntered = true;
    _playback.reset();
    if (const auto& clip = state->Clip) {
        // The fraction becomes seconds here: 0.5 in a clip of 3 s starts at 1.5 s. The constructor
        // also records the present pose, from which the blend starts.
        _playback = std::make_shared<ClipPlayback>(Object(), clip, clip->Wrap,
                                                   normalizedTime * clip->Length(), blendTime);
    }
}

} // namespace ovelin::engine
